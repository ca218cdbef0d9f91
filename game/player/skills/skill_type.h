/*
 * Numbers the skills from zero.
 */
#pragma once

namespace game {

// The order counts: the unlock panel uses a value as an index into its items and as an offset into
// the reward kinds.
enum class SkillType { Slam, GroundSlam, KameJoko, Genki, Laser };

}  // namespace game
