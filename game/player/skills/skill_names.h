// The names by which the skills meet their content: animator states, clip events, sounds and camera shakes.
#pragma once

#include <string_view>

#include "engine/animation/animation_name.h"

namespace game::skill_names {

// Animator states
inline constexpr engine::AnimationName kSlamState = "Slam";
// The constants' names and their texts differ in places, so a search of the content has to use the
// text: this state is "GroundSlam", without the underscore that its clip events have.
inline constexpr engine::AnimationName kGroundSlamState = "GroundSlam";
inline constexpr engine::AnimationName kKamejokoState = "Kamejoko";
inline constexpr engine::AnimationName kGenkiState = "Genki";

// Clip events
inline constexpr std::string_view kGroundedSlamSkill = "Grounded_SlamSkill";
// The underscore before Skill belongs to this text, while the slam's event above has none, so the
// two can't be built from one pattern.
inline constexpr std::string_view kGroundedGroundSlamSkill = "Grounded_GroundSlam_Skill";
inline constexpr std::string_view kEndGroundSkill = "EndGroundSkill";
// The state, the sound and the shake of this skill have the same text. Each is a constant of its
// own, so that one can follow a change in its content without moving the others.
inline constexpr std::string_view kKamejoko = "Kamejoko";
// The capital J is part of the text, here and in kPreviewKamejokoOver, whereas kKamejoko has a
// small one.
inline constexpr std::string_view kDisableKameJoko = "DisableKameJoko";
inline constexpr std::string_view kCreateGenki = "CreateGenki";
inline constexpr std::string_view kStartGenki = "StartGenki";
inline constexpr std::string_view kEndGenki = "EndGenki";

// Clip events of the shop's preview dummy
inline constexpr std::string_view kPreviewSlam = "SlamSkill";
// From here on the preview texts begin with Preview_, except for kPreviewSlamOver. The prefix is
// what tells Preview_Kamejoko from the Kamejoko event above.
inline constexpr std::string_view kPreviewGroundedSlam = "Preview_Grounded_Slam_Skill";
inline constexpr std::string_view kPreviewSlamOver = "DeactiveSlamEffect";
inline constexpr std::string_view kPreviewGroundSlam = "Preview_GroundSlam_Skill";
inline constexpr std::string_view kPreviewGroundedGroundSlam = "Preview_Grounded_GroundSlam_Skill";
inline constexpr std::string_view kPreviewGroundSlamOver = "Preview_End_GroundSlam_Skill";
inline constexpr std::string_view kPreviewStartKamejoko = "Preview_StartKamejoko";
inline constexpr std::string_view kPreviewKamejoko = "Preview_Kamejoko";
inline constexpr std::string_view kPreviewKamejokoOver = "Preview_DisableKameJoko";
inline constexpr std::string_view kPreviewStartGenki = "Preview_StartGenki";
inline constexpr std::string_view kPreviewCreateGenki = "Preview_CreateGenki";
inline constexpr std::string_view kPreviewEndGenki = "Preview_EndGenki";

// Sounds of the super-powers' sound manager
inline constexpr std::string_view kStartSlamSound = "Start Slam";
inline constexpr std::string_view kSlammingSound = "Slamming";
inline constexpr std::string_view kKamejokoSound = "Kamejoko";

// Camera shakes
inline constexpr std::string_view kSlamShake = "Slam";
inline constexpr std::string_view kGroundedShake = "Grounded";
inline constexpr std::string_view kKamejokoShake = "Kamejoko";

}  // namespace game::skill_names
