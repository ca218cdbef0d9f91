/*
 * Turns calls from the game's features into typed analytics records and hands them to
 * Tracker::LogEvent. Each method fills only the fields it has values for; the others keep their
 * defaults, which read NONE and so are left out of the event. The methods keep no state between
 * calls.
 */
#include "game/services/analytics/app_event_tracker.h"

#include "engine/base/text.h"
#include "game/core/globals/vehicle_type.h"
#include "game/services/analytics/tracker_controller.h"

namespace game {
namespace {

constexpr char kTutorialName[] = "TUTORIAL";

using DrivenKind = Feature_DRIVING::ACTION_TYPE;

// A new kind of vehicle needs a row here besides its enumerator in Feature_DRIVING, or entering it
// by VehicleType sends nothing.
constexpr std::pair<VehicleType, DrivenKind> kDrivenKinds[] = {
    {VehicleType::Car, DrivenKind::_car},         {VehicleType::Motorbike, DrivenKind::_motorbike},
    {VehicleType::Bicycle, DrivenKind::_bicycle}, {VehicleType::Tank, DrivenKind::_tank},
    {VehicleType::Copter, DrivenKind::_copter},   {VehicleType::Aircraft, DrivenKind::_aircraft},
    {VehicleType::Mech, DrivenKind::_mech},
};

}  // namespace

void AppEventTracker::Push_DropUser(std::string QuestDrop, Feature_LEVEL_STATUS::ACTION_NAME action,
                                    Feature_LEVEL_STATUS::RESULT result) {
    // Designated initializers must follow the order in which the struct declares its members, so
    // `result` stands before `action_name`.
    Tracker::LogEvent(Feature_LEVEL_STATUS{.result = result, .action_name = action, .level = std::move(QuestDrop)});
}

void AppEventTracker::PushEvenTutorial(Feature_TUTORIAL::ACTION_NAME action, Feature_TUTORIAL::RESULT result) {
    Tracker::LogEvent(Feature_TUTORIAL{.tutorial_name = kTutorialName, .action_name = action, .result = result});
}

void AppEventTracker::PushEvenTutorial(const std::string& QuestDrop, Feature_TUTORIAL::ACTION_NAME action) {
    // "Move_2" splits into "Move" and "2", sent as step_name and step_order. For "Move" alone,
    // step_order reads NONE and is left out. Pieces after the second are ignored, so a step's name
    // cannot itself contain "_".
    const std::vector<std::string_view> pieces = engine::Split(QuestDrop, '_');
    Tracker::LogEvent(Feature_TUTORIAL{.tutorial_name = kTutorialName,
                                       .step_order = std::string(pieces.size() > 1 ? pieces[1] : kNotSent),
                                       .step_name = std::string(pieces.at(0)),
                                       .action_name = action});
}

void AppEventTracker::Push_MovementEvent(Feature_MOVEMENT::ACTION_NAME action) {
    Tracker::LogEvent(Feature_MOVEMENT{.action_name = action});
}

void AppEventTracker::Push_FightingEvent(Feature_FIGHT::ACTION_NAME action) {
    Tracker::LogEvent(Feature_FIGHT{.action_name = action});
}

void AppEventTracker::Push_DrivingEvent(Feature_DRIVING::ACTION_NAME action, Feature_DRIVING::ACTION_TYPE actionType) {
    Tracker::LogEvent(Feature_DRIVING{.action_name = action, .action_type = actionType});
}

void AppEventTracker::Push_DrivingEvent(Feature_DRIVING::ACTION_NAME action, VehicleType vehicle) {
    for (const auto& [type, kind] : kDrivenKinds) {
        // Each type has a single row, so at most one event goes out although the loop runs to the
        // end.
        if (type == vehicle) Push_DrivingEvent(action, kind);
    }
}

void AppEventTracker::Push_WeaponMenuEvent(std::string weaponName, Feature_WEAPON_MENU::ACTION_NAME actionName,
                                           Feature_WEAPON_MENU::ACTION_TYPE actionType) {
    Tracker::LogEvent(Feature_WEAPON_MENU{
        .action_type = actionType, .weapon_name = std::move(weaponName), .action_name = actionName});
}

// The upgrade comes before the tab here, while Push_ShopEvent takes the tab first. Both are
// strings, so swapped arguments would still compile.
void AppEventTracker::Push_UpgradeEvent(std::string upgradeName, std::string tabName,
                                        Feature_UPGRADE::ACTION_NAME actionName,
                                        Feature_UPGRADE::ACTION_TYPE actionType) {
    Tracker::LogEvent(Feature_UPGRADE{.tab_name = std::move(tabName),
                                      .upgrade_name = std::move(upgradeName),
                                      .action_name = actionName,
                                      .action_type = actionType});
}

void AppEventTracker::Push_ShopEvent(std::string tabName, std::string idItem, Feature_SHOP::ACTION_NAME actionName,
                                     Feature_SHOP::ACTION_TYPE actionType) {
    Tracker::LogEvent(Feature_SHOP{.action_name = actionName,
                                   .action_type = actionType,
                                   .product_id = std::move(idItem),
                                   .tab_name = std::move(tabName)});
}

}  // namespace game
