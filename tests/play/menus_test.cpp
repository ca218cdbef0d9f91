/*
 * Plays through the menus as a player would, by taps and keys: consent, main menu, loading,
 * settings, pause, controls and upgrades. Each test begins with Start, which opens a named scene
 * or the game, and then reads labels, sliders and saved values. Several tests call Start again to
 * check what outlives a restart, such as consent, the language and a raised stat. RunAhead serves
 * as the proof that play really goes on after a page closes, since a paused hero covers no ground.
 */
#include <map>
#include <set>

#include "engine/input/input_feed.h"
#include "engine/input/key_bindings.h"
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/economy/items/weapon_items.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_text.h"
#include "game/player/player.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;
using engine::Key;

class Menus : public test::Playthrough {
protected:
    bool Reaches(std::string_view path) {
        return WaitUntil([&] { return IsShown(path); });
    }

    // Returns a reference into the label itself, so it holds only while that label lives; copy the
    // text if it is needed after another Start.
    static const std::string& TextOf(std::string_view path) {
        return FindObject(path)->FindInChildren<engine::Label>()->Text;
    }
    static float ValueOf(std::string_view path) { return FindObject(path)->Get<engine::Slider>().Value(); }

    /// Metres that the hero covers with the forward key held for a second.
    float RunAhead() {
        const Vec3 start = The<Player>().Host().Position();
        // The distance is the straight line between start and end, so a hero who is blocked or
        // paused gives about zero.
        Press(Key::W, 1);
        return Distance(start, The<Player>().Host().Position());
    }
};

TEST_F(Menus, OnlyTheFirstStartAsksForConsent) {
    Start({.Scene = "", .Consent = true});
    Tap("Consent/Accept");
    ASSERT_TRUE(Reaches("Menu/Play"));
    Wait(3.1f);
    EXPECT_EQ(engine::Preferences::GetInt("Session"), 1);

    // What the first start saved is still there: the menu comes up without a tap on consent, and
    // the session count goes on to 2.
    Start({.Scene = "", .Consent = true});
    ASSERT_TRUE(Reaches("Menu/Play"));
    Wait(3.1f);
    EXPECT_EQ(engine::Preferences::GetInt("Session"), 2);

    Tap("Menu/Play");
    Wait(0.3f);
    EXPECT_FLOAT_EQ(ValueOf("Loading/Progress"), 0.1f);
    Screenshot("loading");
    // Loading may finish between two polls, so a page that has gone counts as progress too.
    EXPECT_TRUE(WaitUntil([] { return !IsShown("Loading") || ValueOf("Loading/Progress") > 0.3f; }));
    EXPECT_TRUE(Reaches("MenuButtons/Pause"));
}

TEST_F(Menus, TheHeroBesideTheMenuTurnsWhenDraggedByItself) {
    Start({.Scene = "Menu"});
    ASSERT_TRUE(Reaches("Menu/Play"));
    const Object& hero = *FindObject("Hero");
    // A point 1.2 metres above the hero's origin, projected to the screen, so the drag begins on
    // the body wherever the camera puts it.
    const Vec2 chest = engine::Camera::Main()->WorldToScreen(hero.Position() + Vec3::Up() * 1.2f).XY();
    const auto yawAfterDrag = [&](Vec2 from) {
        const float before = hero.Rotation().EulerAngles().y;
        // The pointer is placed with no movement before the button goes down, so that only the
        // later 100 pixels count as a drag.
        engine::InputFeed::MoveMouse(from, {});
        KeyDown(Key::MouseLeft);
        Wait(0.1f);
        engine::InputFeed::MoveMouse(from + Vec2{100, 0}, {100, 0});
        Wait(0.1f);
        KeyUp(Key::MouseLeft);
        Wait(0.1f);
        // The remainder brings the difference into -180 to 180: a turn from 10 to 320 is 310 by
        // subtraction and comes out as -50.
        return std::remainder(hero.Rotation().EulerAngles().y - before, 360.f);
    };
    EXPECT_NEAR(yawAfterDrag(chest), -50, 10) << "half a degree a pixel, the way the finger goes";
    Screenshot("menu-hero-turned");
    EXPECT_NEAR(yawAfterDrag(chest + Vec2{0, 250}), 0, 0.01f) << "a drag above its head leaves it";
}

TEST_F(Menus, ChoosingRussianChangesTheOpenPageAndIsKept) {
    Start({.Scene = "Menu"});
    Tap("Menu/Settings");
    Tap("Language/Choice");
    Tap("Options/РУССКИЙ");
    // The title changes while the page stays open; the Start that follows shows that the choice
    // was saved.
    EXPECT_EQ(TextOf("SettingsPage/Card/Title"), "НАСТРОЙКИ");

    Start({.Scene = "Menu"});
    EXPECT_EQ(TextOf("Menu/Play"), "ИГРАТЬ");
}

TEST_F(Menus, EveryFixedTextHasATranslation) {
    for (const char* scene : {"Consent", "Menu", "Game"}) {
        Start({.Scene = scene});
        // Inactive objects are searched too, so pages that are closed at the start are covered.
        for (const auto& text : engine::FindAllInScenes<LocalizedText>(engine::Search::IncludeInactive)) {
            // The result is dropped, because the call matters for what it leaves in UnusedKeys,
            // which has to stay empty.
            if (!text->IsLive()) LocalizationManager::Instance()->Translate(text->Host().Get<engine::Label>().Text);
        }
        EXPECT_THAT(LocalizationManager::Instance()->UnusedKeys(), testing::IsEmpty()) << scene;
    }
}

TEST_F(Menus, EveryItemAndCarThatTheFeedCanNameHasATranslation) {
    Start();
    LocalizationManager& texts = *LocalizationManager::Instance();
    for (const auto& weapon : engine::FindAllInScenes<GameItemWeapon>(engine::Search::IncludeInactive)) {
        texts.Translate(weapon->ShopVariables.Name);
    }
    for (const auto& car : engine::FindAllInScenes<DrivableVehicle>(engine::Search::IncludeInactive)) {
        // A car's name is an enum value, and the enumerator's own name is what gets translated.
        texts.Translate(engine::EnumName(car->VehicleSpecificPrefab->Name));
    }
    EXPECT_THAT(texts.UnusedKeys(), testing::IsEmpty());
}

TEST_F(Menus, EachEscapeClosesOnePageAndPlayWorksAgainAfterTheMenu) {
    Start();
    Press(Key::Escape);
    Tap("PausePage/Settings");
    Press(Key::Escape);
    // The first Escape closes the settings only: the pause page is back and the game is still
    // paused.
    EXPECT_TRUE(IsShown("PausePage") && !IsShown("SettingsPage") && GameplayUtils::OnPause());
    Screenshot("pause");
    Press(Key::Escape);
    EXPECT_GT(RunAhead(), 2);

    // Leaving from the pause page and playing again checks that the pause isn't carried into the
    // next game.
    Tap("MenuButtons/Pause");
    Tap("PausePage/Leave");
    ASSERT_TRUE(Reaches("Menu/Play"));
    Tap("Menu/Play");
    ASSERT_TRUE(Reaches("MenuButtons/Pause"));
    Wait(0.5f);
    EXPECT_GT(RunAhead(), 2);

    PlayerInfoManager::SetMoney(12345);
    // The display puts a dot between thousands.
    EXPECT_EQ(TextOf("Displays/Money"), "12.345");
    Press(Key::Space);
    EXPECT_LT(ValueOf("Vitals/Stamina"), 1);
}

TEST_F(Menus, EnterTakesEachPagesMainButtonAndEscapeGoesBack) {
    Start({.Scene = "", .Consent = true});
    Press(Key::Return);
    ASSERT_TRUE(Reaches("Menu/Play"));
    Tap("Menu/NewGame");
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("Question"));
    EXPECT_TRUE(IsShown("Menu/Play"));

    Tap("Menu/NewGame");
    Screenshot("menus-question");
    // Return answers the question with its main button, which starts the game, whereas Escape
    // above dropped the question and stayed in the menu.
    Press(Key::Return);
    ASSERT_TRUE(Reaches("MenuButtons/Pause"));
    Wait(0.5f);
    Press(Key::Escape);
    EXPECT_TRUE(IsShown("PausePage") && GameplayUtils::OnPause());
    Wait(0.3f);
    Screenshot("menus-pause-legend");
    Press(Key::Return);
    // Both must be over: the page gone and the pause lifted.
    EXPECT_FALSE(IsShown("PausePage") || GameplayUtils::OnPause());
    EXPECT_GT(RunAhead(), 2);
}

TEST_F(Menus, TheControlsPageNamesEveryBoundKey) {
    Start({.Scene = "Menu"});
    Tap("Menu/Controls");
    Wait(0.3f);
    Screenshot("menus-controls");
    std::set<std::string> named;
    for (const auto& label : engine::FindAllInScenes<engine::Label>()) {
        if (label->Host().Path().ends_with("/Key/Name")) named.insert(label->Text);
    }
    // Gives the caption under which the page lists a key. Several keys can share one caption: W,
    // A, S and D all give "W A S D", so a single line on the page answers for four keys. A key
    // without an entry goes by its enum name.
    const auto nameOf = [](Key key) -> std::string {
        static const std::map<Key, std::string> kShortNames = {{Key::LeftShift, "Shift"},
                                                               {Key::MouseRight, "Right mouse"},
                                                               {Key::MouseLeft, "Left mouse"},
                                                               {Key::Escape, "Esc"},
                                                               {Key::Return, "Enter"},
                                                               {Key::Left, "← ↑ ↓ →"},
                                                               {Key::Right, "← ↑ ↓ →"},
                                                               {Key::Up, "← ↑ ↓ →"},
                                                               {Key::Down, "← ↑ ↓ →"},
                                                               {Key::W, "W A S D"},
                                                               {Key::A, "W A S D"},
                                                               {Key::S, "W A S D"},
                                                               {Key::D, "W A S D"},
                                                               {Key::Q, "Q, 0 - 9"},
                                                               {Key::T, "T G K J L"},
                                                               {Key::G, "T G K J L"},
                                                               {Key::K, "T G K J L"},
                                                               {Key::J, "T G K J L"},
                                                               {Key::L, "T G K J L"},
                                                               {Key::Y, "Y, U"},
                                                               {Key::U, "Y, U"}};
        // The range test needs the ten digit keys to be consecutive in the enum.
        if (key >= Key::Digit0 && key <= Key::Digit9) return "Q, 0 - 9";
        const auto found = kShortNames.find(key);
        return found == kShortNames.end() ? std::string(engine::EnumName(key)) : found->second;
    };
    std::set<Key> bound = {Key::Escape, Key::Return};  // the back and main buttons of every page
    const auto& bindings = *engine::KeyBindings::Current();
    for (const auto& axis : bindings.Axes) bound.insert({axis.Negative, axis.Positive, axis.While});
    for (const auto& control : bindings.Controls) bound.insert({control.Press, control.While});
    // A binding may leave a key as None, which has no caption to look for.
    bound.erase(Key::None);
    for (const Key key : bound) EXPECT_TRUE(named.contains(nameOf(key))) << engine::EnumName(key);
}

TEST_F(Menus, ALevelsPointRaisesAStatForGoodOrUntilANewGame) {
    Start();
    // The untouched maximum, kept to compare with after the new game at the end.
    const float health = The<Player>().Health.Max;
    EXPECT_FALSE(IsShown("LevelUp"));
    // The experience still needed plus 100 is enough to reach level 2.
    LevelManager::Instance()->AddExperience(LevelManager::Instance()->ExpForNextLevel + 100, false);
    EXPECT_EQ(TextOf("Level/Number"), "2");

    Tap("LevelUp");
    Tap("Stats/Health");
    Tap("Raise");
    // The second tap finds no point left and must change nothing, so the stat stays at 1.
    Tap("Raise");
    Wait(0.3f);
    Screenshot("upgrades");
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1) << "one point pays for one step";
    const float raised = The<Player>().Health.Max;
    EXPECT_GT(raised, health);

    // After a restart the raised maximum is still there and the spent point hasn't come back.
    Start();
    EXPECT_EQ(The<Player>().Health.Max, raised);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 0);

    Start({.Scene = "Menu"});
    Tap("Menu/NewGame");
    Tap("Question/Card/Yes");
    ASSERT_TRUE(Reaches("MenuButtons/Pause"));
    Wait(0.1f);
    // A new game takes the raise away, back to the maximum from before the level.
    EXPECT_EQ(The<Player>().Health.Max, health);
}

}  // namespace
}  // namespace game
