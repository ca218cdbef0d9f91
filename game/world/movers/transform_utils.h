#pragma once

#include "game/prelude.h"

namespace game {

/// Helpers on transforms that several parts of the world share.
class Utils {
public:
    /// Gives `subject` and its descendants the local poses of `ethalon`'s, pairing children by index when their names
    /// agree and by name otherwise. Children without a match are skipped.
    static void CopyTransforms(const Object& ethalon, Object& subject);
};

}  // namespace game
