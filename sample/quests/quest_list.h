// The sample's quests, by the names that the quest list and the saved progress know them by.
#pragma once

#include "sample/city/places.h"

namespace sample::quests {

inline constexpr char kErrand[] = "Errand";
inline constexpr char kErrandBack[] = "ErrandBack";
inline constexpr char kCarJob[] = "CarJob";
inline constexpr char kRace[] = "Race";
inline constexpr char kShortcut[] = "Shortcut";
inline constexpr char kGangWar[] = "GangWar";
inline constexpr char kTail[] = "Tail";
inline constexpr char kTraining[] = "Training";
inline constexpr char kCallPickUp[] = "CallPickUp";
inline constexpr char kCallDrop[] = "CallDrop";
inline constexpr char kArenaFight[] = "ArenaFight";
/// Whom the parcel's weapon must bring down before it is left in the park.
inline constexpr int kCallDropKills = 3;
/// Seconds between the chances that the phone rings.
inline constexpr float kCallRound = 90;

/// Where each quest starts, away from where play starts.
inline constexpr engine::Vec3 kErrandStart{20.5f, places::kPavement, -200};
inline constexpr engine::Vec3 kErrandGoal = places::kTowerFoot.Position;
inline constexpr engine::Vec3 kErrandBackStart = kErrandGoal + engine::Vec3{8, 0, 0};
inline constexpr engine::Vec3 kErrandBackGoal{13.5f, places::kPavement, -190};
inline constexpr engine::Vec3 kCarJobStart{13.5f, places::kPavement, -210};
inline constexpr engine::Vec3 kCarJobGoal = places::kCarPark.Position;
/// By the car park's way out, past its last bays, where the lent car's parcel is handed over.
inline constexpr engine::Vec3 kCallHandOver = kCarJobGoal + engine::Vec3{-25, 0, 0};
inline constexpr engine::Vec3 kRaceStart{36, places::kPavement, -240};
inline constexpr engine::Vec3 kRaceFirst = places::kPark.Position;
inline constexpr engine::Vec3 kRaceSecond = places::kRopeSpot.Position;
inline constexpr float kRaceSeconds = 45;
inline constexpr float kRaceExtraSeconds = 10;
inline constexpr engine::Vec3 kShortcutStart{4, places::kPavement, -240};
inline constexpr engine::Vec3 kGangWarStart = places::kGangCorner.Position + engine::Vec3{14, 0, 0};
inline constexpr int kGangWarItems = 3;
inline constexpr int kGangWarKills = 5;
inline constexpr engine::Vec3 kTailStart = places::kPark.Position + engine::Vec3{0, 0, 8};
/// The courier's car drives east along the street north of the park, in its right-hand lane.
struct WayPoint {
    const char* Name;
    engine::Vec3 Position;
};
inline constexpr WayPoint kTailRoute[] = {{"Courier start", {-70, 0, -161.9f}},
                                          {"Courier past the square", {-10, 0, -161.9f}},
                                          {"Courier by the tower", {70, 0, -161.9f}},
                                          {"Courier away", {150, 0, -161.9f}}};
/// Seconds that the courier must be tailed, which its route outlasts.
inline constexpr int kTailSeconds = 30;
inline constexpr engine::Vec3 kTrainingStart{40, places::kPavement, -205};
/// What the training hands over for the health kit that it asks to be bought.
inline constexpr int kHealthKitMoney = 500;
/// What a quest pays unless it says otherwise.
inline constexpr int kQuestMoney = 400;
inline constexpr int kQuestExperience = 150;
/// The errand's dialog, played as it starts.
inline constexpr char kErrandDialog[] = "ErrandBrief";

}  // namespace sample::quests
