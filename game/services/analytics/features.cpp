/*
 * Describes each analytics record to the reflection layer by pairing a text name with the member
 * that holds the value. Each list opens with eventName, because the first field names the event,
 * so new fields belong after it. A member added to a struct but not listed here stays out of its
 * description. The compiler does not check the texts against the members, so a rename has to be
 * made in both.
 */
#include "game/services/analytics/features.h"

#include "engine/reflect/description.h"

namespace game {

using engine::Description;

// The connection and the result are separate fields, so a failure while online can be told from
// one while offline.
void Feature_AD_STATUS::Describe(Description<Feature_AD_STATUS>& type) {
    type.Field("eventName", &Feature_AD_STATUS::eventName)
        .Field("status_internet", &Feature_AD_STATUS::status_internet)
        .Field("action_name", &Feature_AD_STATUS::action_name)
        .Field("status_result", &Feature_AD_STATUS::status_result)
        .Field("status_Ad_position", &Feature_AD_STATUS::status_Ad_position);
}

// A quest start pushed with the default result carries only action_name and level: duration and
// result still read NONE.
void Feature_LEVEL_STATUS::Describe(Description<Feature_LEVEL_STATUS>& type) {
    type.Field("eventName", &Feature_LEVEL_STATUS::eventName)
        .Field("duration", &Feature_LEVEL_STATUS::duration)
        .Field("result", &Feature_LEVEL_STATUS::result)
        .Field("action_name", &Feature_LEVEL_STATUS::action_name)
        .Field("level", &Feature_LEVEL_STATUS::level);
}

// An event about the whole tutorial leaves step_order and step_name at NONE, and one about a
// single step leaves result there.
void Feature_TUTORIAL::Describe(Description<Feature_TUTORIAL>& type) {
    type.Field("eventName", &Feature_TUTORIAL::eventName)
        .Field("tutorial_name", &Feature_TUTORIAL::tutorial_name)
        .Field("step_order", &Feature_TUTORIAL::step_order)
        .Field("step_name", &Feature_TUTORIAL::step_name)
        .Field("action_name", &Feature_TUTORIAL::action_name)
        .Field("result", &Feature_TUTORIAL::result);
}

void Feature_MOVEMENT::Describe(Description<Feature_MOVEMENT>& type) {
    type.Field("eventName", &Feature_MOVEMENT::eventName).Field("action_name", &Feature_MOVEMENT::action_name);
}

// Here action_name says what was done, and action_type with which kind of vehicle.
void Feature_DRIVING::Describe(Description<Feature_DRIVING>& type) {
    type.Field("eventName", &Feature_DRIVING::eventName)
        .Field("action_name", &Feature_DRIVING::action_name)
        .Field("action_type", &Feature_DRIVING::action_type);
}

void Feature_FIGHT::Describe(Description<Feature_FIGHT>& type) {
    type.Field("eventName", &Feature_FIGHT::eventName).Field("action_name", &Feature_FIGHT::action_name);
}

void Feature_WEAPON_MENU::Describe(Description<Feature_WEAPON_MENU>& type) {
    type.Field("eventName", &Feature_WEAPON_MENU::eventName)
        .Field("action_type", &Feature_WEAPON_MENU::action_type)
        .Field("weapon_name", &Feature_WEAPON_MENU::weapon_name)
        .Field("action_name", &Feature_WEAPON_MENU::action_name);
}

void Feature_UPGRADE::Describe(Description<Feature_UPGRADE>& type) {
    type.Field("eventName", &Feature_UPGRADE::eventName)
        .Field("tab_name", &Feature_UPGRADE::tab_name)
        .Field("upgrade_name", &Feature_UPGRADE::upgrade_name)
        .Field("action_name", &Feature_UPGRADE::action_name)
        .Field("action_type", &Feature_UPGRADE::action_type);
}

// AppEventTracker does not fill `from`, so the shop events it pushes go out without that
// parameter.
void Feature_SHOP::Describe(Description<Feature_SHOP>& type) {
    type.Field("eventName", &Feature_SHOP::eventName)
        .Field("action_name", &Feature_SHOP::action_name)
        .Field("from", &Feature_SHOP::from)
        .Field("action_type", &Feature_SHOP::action_type)
        .Field("product_id", &Feature_SHOP::product_id)
        .Field("tab_name", &Feature_SHOP::tab_name);
}

// Its ACTION_NAME has the same enumerators as the one in Feature_AD_STATUS but is a separate type,
// so a value of one cannot be assigned to the other without a cast.
void Feature_AD_TRACK::Describe(Description<Feature_AD_TRACK>& type) {
    type.Field("eventName", &Feature_AD_TRACK::eventName)
        .Field("action_name", &Feature_AD_TRACK::action_name)
        .Field("step", &Feature_AD_TRACK::step)
        .Field("status_Ad_position", &Feature_AD_TRACK::status_Ad_position);
}

void Feature_SCREEN_VIEW::Describe(Description<Feature_SCREEN_VIEW>& type) {
    type.Field("eventName", &Feature_SCREEN_VIEW::eventName)
        .Field("previous_screen_name", &Feature_SCREEN_VIEW::previous_screen_name)
        .Field("screen_name", &Feature_SCREEN_VIEW::screen_name);
}

// There are no parameters, but the single field must still be listed, since it names the event.
void Feature_APP_REMOVE::Describe(Description<Feature_APP_REMOVE>& type) {
    type.Field("eventName", &Feature_APP_REMOVE::eventName);
}

void Feature_SESSION_START::Describe(Description<Feature_SESSION_START>& type) {
    type.Field("eventName", &Feature_SESSION_START::eventName);
}

}  // namespace game
