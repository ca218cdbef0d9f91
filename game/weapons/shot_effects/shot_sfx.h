#pragma once

#include "game/prelude.h"

namespace game {

/// Particles that are moved to a muzzle and played there, shot after shot.
class ShotSFX : public Component {
public:
    void Emit(Vec3 pos, Vec3 direction) const;
};

/// The burst at a muzzle.
class GunSFX : public ShotSFX {};

/// The streak along a shot.
class TraceSFX : public ShotSFX {};

}  // namespace game
