#pragma once

namespace game {

/// What a hit was made with. The names are also the words by which side jobs count kills.
enum class DamageType {
    Instant,
    MeleeHit,
    Bullet,
    Explosion,
    Water,
    Collision,
    Energy,
    Slam,
    GroundSlam,
    Kamejoko,
    Genki,
};

}  // namespace game
