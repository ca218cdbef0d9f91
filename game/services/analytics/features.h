// The game's analytics vocabulary. The first field of a record names the event, and the others are its parameters.
#pragma once

#include <string>

#include "engine/reflect/type_fwd.h"

namespace game {

/// A text or enum value that reads so is left out of the event.
inline constexpr char kNotSent[] = "NONE";

/// How an ad gate ended.
struct Feature_AD_STATUS {
    enum class EVENT_NAME { ad_status };
    enum class STATUS_INTERNET { NONE, _yes, _no };
    enum class ACTION_NAME { NONE, _force_ads, _ads_reward };
    enum class STATUS_RESULT { NONE, _fail, _succeed };

    EVENT_NAME eventName{};
    STATUS_INTERNET status_internet{};
    ACTION_NAME action_name{};
    STATUS_RESULT status_result{};
    std::string status_Ad_position = kNotSent;

    static void Describe(engine::Description<Feature_AD_STATUS>& type);
};

/// The start or end of a quest task.
struct Feature_LEVEL_STATUS {
    enum class EVENT_NAME { level_status };
    enum class RESULT { NONE, _win, _lose };
    enum class ACTION_NAME { NONE, _finish, _start };

    EVENT_NAME eventName{};
    std::string duration = kNotSent;
    RESULT result{};
    ACTION_NAME action_name{};
    std::string level = kNotSent;

    static void Describe(engine::Description<Feature_LEVEL_STATUS>& type);
};

/// The start or end of the tutorial or one of its steps.
struct Feature_TUTORIAL {
    enum class EVENT_NAME { tutorial };
    enum class ACTION_NAME { NONE, _finish, _start };
    enum class RESULT { NONE, _win, _lose };

    EVENT_NAME eventName{};
    std::string tutorial_name = kNotSent;
    std::string step_order = kNotSent;
    std::string step_name = kNotSent;
    ACTION_NAME action_name{};
    RESULT result{};

    static void Describe(engine::Description<Feature_TUTORIAL>& type);
};

/// A jump, or the start of auto-run.
struct Feature_MOVEMENT {
    enum class EVENT_NAME { movement };
    enum class ACTION_NAME { NONE, _run, _jump };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};

    static void Describe(engine::Description<Feature_MOVEMENT>& type);
};

/// Something done with a vehicle.
struct Feature_DRIVING {
    enum class EVENT_NAME { driving };
    enum class ACTION_NAME { NONE, _get_off, _get_on, _accelerate, _break };
    enum class ACTION_TYPE { NONE, _motorbike, _mech, _tank, _car, _aircraft, _bicycle, _copter };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};

    static void Describe(engine::Description<Feature_DRIVING>& type);
};

/// A press of an attack button.
struct Feature_FIGHT {
    enum class EVENT_NAME { fight };
    enum class ACTION_NAME { NONE, _kick, _shoot };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};

    static void Describe(engine::Description<Feature_FIGHT>& type);
};

/// Something done in the weapon chooser.
struct Feature_WEAPON_MENU {
    enum class EVENT_NAME { weapon_menu };
    enum class ACTION_TYPE { NONE, _action, _end, _start };
    enum class ACTION_NAME { NONE, _choose_weapon };

    EVENT_NAME eventName{};
    ACTION_TYPE action_type{};
    std::string weapon_name = kNotSent;
    ACTION_NAME action_name{};

    static void Describe(engine::Description<Feature_WEAPON_MENU>& type);
};

/// Something done on the upgrade screen.
struct Feature_UPGRADE {
    enum class EVENT_NAME { upgrade };
    enum class ACTION_NAME { NONE, _click_upgrade, _click_tab };
    enum class ACTION_TYPE { NONE, _end, _action, _start };

    EVENT_NAME eventName{};
    std::string tab_name = kNotSent;
    std::string upgrade_name = kNotSent;
    ACTION_NAME action_name{};
    ACTION_TYPE action_type{};

    static void Describe(engine::Description<Feature_UPGRADE>& type);
};

/// Something done in the shop.
struct Feature_SHOP {
    enum class EVENT_NAME { shop };
    enum class ACTION_NAME { NONE, _click_tab, _click_item, _purchase };
    enum class ACTION_TYPE { NONE, _action, _start, _end };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    std::string from = kNotSent;
    ACTION_TYPE action_type{};
    std::string product_id = kNotSent;
    std::string tab_name = kNotSent;

    static void Describe(engine::Description<Feature_SHOP>& type);
};

/// A step on an ad's way to the screen.
struct Feature_AD_TRACK {
    enum class EVENT_NAME { ad_track };
    enum class ACTION_NAME { NONE, _force_ads, _ads_reward };
    enum class STEP { NONE, _show, _click, _load, _request };

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    STEP step{};
    std::string status_Ad_position = kNotSent;

    static void Describe(engine::Description<Feature_AD_TRACK>& type);
};

/// A change of screen.
struct Feature_SCREEN_VIEW {
    enum class EVENT_NAME { screen_view };

    EVENT_NAME eventName{};
    std::string previous_screen_name = kNotSent;
    std::string screen_name = kNotSent;

    static void Describe(engine::Description<Feature_SCREEN_VIEW>& type);
};

/// The app's removal.
struct Feature_APP_REMOVE {
    enum class EVENT_NAME { app_remove };

    EVENT_NAME eventName{};

    static void Describe(engine::Description<Feature_APP_REMOVE>& type);
};

/// The app's start.
struct Feature_SESSION_START {
    enum class EVENT_NAME { session_start };

    EVENT_NAME eventName{};

    static void Describe(engine::Description<Feature_SESSION_START>& type);
};

enum class USER_PROPERTIES_TYPE { unlock_level, time_play };

/// Something that stays true of the user.
struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;
};

/// Milestones, sent as events without parameters.
enum class ML_EVENT_TYPE {
    fs_total_session_2,
    fs_total_session_4,
    fs_total_session_6,
    fs_force_ad_success_5,
    fs_force_ad_success_8,
    fs_force_ad_success_10,
    fs_level_win_5,
    fs_level_win_10,
    fs_level_win_15,
    fs_level_win_20,
};

}  // namespace game
