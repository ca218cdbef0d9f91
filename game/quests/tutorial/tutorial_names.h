// The tutorial's steps, by the texts of the quest tasks that play them, and the tutorial quest's own name.
#pragma once

namespace game::tutorial_names {

inline constexpr char kQuest[] = "Tutorial";

inline constexpr char kClickJoyStick[] = "ClickJoyStick_0";
inline constexpr char kClickSelectTypeAttack[] = "ClickSelectTypeAttack_1";
inline constexpr char kClickSelectGun[] = "ClickSelectGun_2";
inline constexpr char kClickAim[] = "ClickAim_3";
inline constexpr char kAttackGangster[] = "AttackGangster_4";
inline constexpr char kGetACar[] = "GetACar_5";
inline constexpr char kClickIncreaseSpeed[] = "ClickIncreaseSpeed_6";
inline constexpr char kDriveToFinishedTutorial[] = "DriveToFinishedTutorial_7";
inline constexpr char kShootGangster[] = "Shoot gangster";

}  // namespace game::tutorial_names
