// The names by which the skills meet their content: animator states, clip events, sounds and camera shakes.
#pragma once

#include <string_view>

#include "engine/animation/animation_name.h"

namespace game::skill_names {

// Animator states
inline constexpr engine::AnimationName kSlamState = "Slam";
inline constexpr engine::AnimationName kGroundSlamState = "GroundSlam";
inline constexpr engine::AnimationName kKamejokoState = "Kamejoko";
inline constexpr engine::AnimationName kGenkiState = "Genki";

// Clip events
inline constexpr std::string_view kGroundedSlamSkill = "Grounded_SlamSkill";
inline constexpr std::string_view kGroundedGroundSlamSkill = "Grounded_GroundSlam_Skill";
inline constexpr std::string_view kEndGroundSkill = "EndGroundSkill";
inline constexpr std::string_view kKamejoko = "Kamejoko";
inline constexpr std::string_view kDisableKameJoko = "DisableKameJoko";
inline constexpr std::string_view kCreateGenki = "CreateGenki";
inline constexpr std::string_view kStartGenki = "StartGenki";
inline constexpr std::string_view kEndGenki = "EndGenki";

// Sounds of the super-powers' sound manager
inline constexpr std::string_view kStartSlamSound = "Start Slam";
inline constexpr std::string_view kSlammingSound = "Slamming";
inline constexpr std::string_view kKamejokoSound = "Kamejoko";

// Camera shakes
inline constexpr std::string_view kSlamShake = "Slam";
inline constexpr std::string_view kGroundedShake = "Grounded";
inline constexpr std::string_view kKamejokoShake = "Kamejoko";

}  // namespace game::skill_names
