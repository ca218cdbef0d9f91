#pragma once

#include <string>

#include "game/services/analytics/features.h"

namespace game {

enum class VehicleType;

/// Builds and sends the analytics records of the game's features.
class AppEventTracker {
public:
    static void Push_DropUser(std::string QuestDrop, Feature_LEVEL_STATUS::ACTION_NAME action,
                              Feature_LEVEL_STATUS::RESULT result = Feature_LEVEL_STATUS::RESULT::NONE);
    static void PushEvenTutorial(Feature_TUTORIAL::ACTION_NAME action, Feature_TUTORIAL::RESULT result);
    /// `QuestDrop` is a step's name, perhaps followed by "_" and its order.
    static void PushEvenTutorial(const std::string& QuestDrop, Feature_TUTORIAL::ACTION_NAME action);

    static void Push_MovementEvent(Feature_MOVEMENT::ACTION_NAME action);
    static void Push_FightingEvent(Feature_FIGHT::ACTION_NAME action);
    static void Push_DrivingEvent(Feature_DRIVING::ACTION_NAME action, Feature_DRIVING::ACTION_TYPE actionType);
    /// Sends nothing for a kind of vehicle that the vocabulary lacks.
    static void Push_DrivingEvent(Feature_DRIVING::ACTION_NAME action, VehicleType vehicle);

    static void Push_WeaponMenuEvent(std::string weaponName, Feature_WEAPON_MENU::ACTION_NAME actionName,
                                     Feature_WEAPON_MENU::ACTION_TYPE actionType);
    static void Push_UpgradeEvent(std::string upgradeName, std::string tabName, Feature_UPGRADE::ACTION_NAME actionName,
                                  Feature_UPGRADE::ACTION_TYPE actionType);
    static void Push_ShopEvent(std::string tabName, std::string idItem, Feature_SHOP::ACTION_NAME actionName,
                               Feature_SHOP::ACTION_TYPE actionType);
};

}  // namespace game
