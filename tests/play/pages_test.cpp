/*
 * Drives the game's pages the way a player does, with taps, keys and touches on named objects, and
 * checks what shows, what is stored and which ad placement was logged. A test begins with Start,
 * and in most of them the pause menu is opened next, since the other pages are reached from there.
 * A second Start within a test loads a scene anew but keeps what was stored, which is how the
 * tests prove that a language, a purchase or a seen news page lasts. Placement consumes the log as
 * it reads, so it has to be called after each step whose request matters.
 */
#include "engine/base/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/sound_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/ui/daily/daily_bonus_ui_button.h"
#include "game/ui/daily/daily_bonuses_manager.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;
using engine::Key;

// The helpers look objects up by path at each call and keep no pointers, so they go on working
// after Start has replaced the scene. Log and data folder come from the base fixture.
class Pages : public test::Playthrough {
protected:
    // The path may name a button or a card, as the label is searched for below it. Neither lookup
    // is checked, so the path has to lead to an object with a label. The result refers to the
    // label's own text and must not be kept across a change of scene.
    static const std::string& TextOf(std::string_view path) {
        return FindObject(path)->FindInChildren<engine::Label>()->Text;
    }
    // Only a full alpha of 1 counts as open. A group that is still fading in reads as closed,
    // which is why the tests wait after Start before they ask.
    static bool NewsOpen() { return FindObject("News")->Get<engine::FadeGroup>().Alpha == 1; }
    /// The page markers as they show, a '*' for the lit one.
    static std::string NewsMarkers() {
        std::string shown;
        // Markers are read in child order, so ".*." means that the second of three pages is lit.
        for (const auto& marker : FindObject("News/Card/Markers")->Children())
            shown += marker->FindChild("Lit")->IsActive() ? '*' : '.';
        return shown;
    }

    /// The interstitial placement asked for last, since the last look.
    std::string Placement() {
        // If several requests were logged since the last call, only the last of them is returned,
        // and none at all gives an empty string.
        const std::vector<std::string> asked = log_.Take(engine::LogLevel::Info, kAskedForAd);
        // Keeps what follows the prefix: "Show Full Ads: FA_Map" gives "FA_Map".
        return asked.empty() ? "" : asked.back().substr(asked.back().find(kAskedForAd) + kAskedForAd.size());
    }

    // The blank at the end belongs to the prefix. Without it each placement would start with a
    // space and match none of the expected names.
    static constexpr std::string_view kAskedForAd = "Show Full Ads: ";

    /// Metres that the hero covers with the forward key held for a second.
    float RunAhead() {
        // The position is copied before the key goes down. The result is the straight line between
        // start and end, so it stays near zero while play is paused.
        const Vec3 start = The<Player>().Host().Position();
        Press(Key::W, 1);
        return Distance(start, The<Player>().Host().Position());
    }

    /// A screenshot of what is open in each language; the language chosen stays.
    void ShootInBothLanguages(const std::string& name) {
        // Read before the loop, which ends on Russian. Without the change back at the end, the
        // text checks that follow in a test would meet the wrong language.
        const LanguageType chosen = LocalizationManager::StoredLanguage();
        Wait(0.3f);
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        LocalizationManager::Instance()->ChangeLanguage(chosen);
    }
};

// The expected requests run in a chain: FA_None on pausing, then one for each page opened and one
// for each page left.
TEST_F(Pages, TheMenuStopsPlayAndEachPageOpensThroughTheAdGateOfThePageLeft) {
    Start();
    ShootInBothLanguages("pages-hud");
    Tap("MenuButtons/Pause");
    EXPECT_TRUE(IsShown("PausePage") && GameplayUtils::OnPause());
    EXPECT_FALSE(IsShown("MenuButtons/Pause")) << "the HUD hides";
    EXPECT_EQ(Placement(), "FA_None");
    ShootInBothLanguages("pages-pause");

    // The first name is the button under PausePage, the second is what the placement must end in
    // when that page is left. They differ in places, as with Quests and Quets, and the second has
    // to match the log to the letter.
    const std::pair<const char*, const char*> kPages[] = {
        {"Map", "Map"},          {"Settings", "Setting"}, {"Quests", "Quets"},    {"Shop", "Shop"},
        {"Upgrades", "Upgrade"}, {"Daily", "Daily"},      {"Credits", "Credits"}, {"ComingSoon", "CommingSoon"},
    };
    std::string left = "Main";  // going back ends on the main page with the menu's state cleared
    for (const auto& [button, state] : kPages) {
        Tap(std::string("PausePage/") + button);
        // The exchange hands out the old value and leaves "None" behind, so the first round
        // expects FA_Main and the later ones FA_None.
        EXPECT_EQ(Placement(), "FA_" + std::exchange(left, "None")) << button;
        EXPECT_FALSE(IsShown("PausePage/Resume")) << button;
        // Turning one side into a std::string makes this compare the text; two char pointers would
        // compare addresses.
        EXPECT_EQ(The<MiniMap>().IsFullScreen, button == std::string("Map"));
        ShootInBothLanguages(std::string("pages-") + button);
        Press(Key::Escape);
        // Going back asks for the page just closed, for example FA_Setting after Settings.
        EXPECT_EQ(Placement(), std::string("FA_") + state);
        EXPECT_TRUE(IsShown("PausePage/Resume")) << button;
    }

    Press(Key::Return);
    EXPECT_FALSE(IsShown("PausePage") || GameplayUtils::OnPause());
    EXPECT_TRUE(IsShown("MenuButtons/Pause"));
    EXPECT_FALSE(The<MiniMap>().IsFullScreen);
    // A hero who moves again shows that play really resumed, not just that the menu is hidden.
    EXPECT_GT(RunAhead(), 2);
}

TEST_F(Pages, TheTrafficSliderThinsTheStreets) {
    Start();
    Tap("MenuButtons/Pause");
    Tap("PausePage/Settings");
    EXPECT_EQ(FindObject("Traffic/Slider")->Get<engine::Slider>().Value(), QualityManager::CountPedestrians());
    EXPECT_FALSE(QualityManager::CustomQualitySettings()) << "showing the stored value is no choice of the player's";
    ShootInBothLanguages("pages-settings-traffic");

    // Dragged from the middle to the right end: as many people as may be, and as many cars as that allows.
    const engine::Rect track = ScreenRectOf("Traffic/Slider");
    Touch(0, track.Center());
    Wait(0.05f);
    // One unit inside the right edge, so the finger is still on the track when it reaches the end.
    // The waits between the touches let the game see a press, a move and a lift one after the
    // other.
    Touch(0, {track.Right() - 1, track.Center().y});
    Wait(0.05f);
    Lift(0);
    Wait(0.05f);
    constexpr int kMostPeople = QualityManager::MaxCountPedestrians;
    EXPECT_EQ(QualityManager::CountPedestrians(), kMostPeople);
    EXPECT_EQ(TrafficManager::instance->MaxCountPedestrians, kMostPeople);
    EXPECT_EQ(TrafficManager::instance->MaxCountVehicles, kMostPeople) << "the manager takes the value as it is";
    EXPECT_LT(QualityManager::CountVehicles(), kMostPeople) << "the stored limit of cars is lower";
    EXPECT_TRUE(QualityManager::CustomQualitySettings());
    ShootInBothLanguages("pages-settings-traffic-full");
}

TEST_F(Pages, TheSettingsTabsSwitchTheSoundAndTheLanguageForGood) {
    Start();
    Tap("MenuButtons/Pause");
    Tap("PausePage/Settings");
    EXPECT_TRUE(IsShown("Language/Choice"));
    EXPECT_FALSE(IsShown("Music/Slider"));
    Tap("Card/Sound");
    EXPECT_TRUE(IsShown("Music/Slider"));
    EXPECT_FALSE(IsShown("Language/Choice"));
    ShootInBothLanguages("pages-settings-sound");

    // Asks the manager anew at each call, so the same lambda serves before and after each toggle.
    const auto volume = [] { return SoundManager::Instance()->GetValueByType(SoundManager::SoundType::Sound); };
    Tap("Sound/Toggle");
    EXPECT_EQ(volume(), 0);
    // The second tap has to bring back some sound; the exact volume is left open.
    Tap("Sound/Toggle");
    EXPECT_GT(volume(), 0);

    Tap("Card/Game");
    Tap("Language/Choice");
    Tap("Options/РУССКИЙ");
    EXPECT_EQ(TextOf("SettingsPage/Card/Title"), "НАСТРОЙКИ");
    Press(Key::Escape);
    EXPECT_EQ(TextOf("PausePage/Shop"), "МАГАЗИН");
    // Texts that the game writes itself follow too, on pages that were made before the change.
    Tap("PausePage/Map");
    EXPECT_EQ(TextOf("FullMap/SetPoint"), "ПОСТАВИТЬ ТОЧКУ");
    Press(Key::Escape);
    Tap("PausePage/Daily");
    // The check for an empty list must stop the test, because front() on an empty container is
    // undefined.
    const auto& days = FindObject("DailyPage")->Get<DailyBonusesManager>().m_ButtonBonusContainer->Children();
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front()->Get<DailyBonusUIButton>().txtDay->Text, "ДЕНЬ 1");
    Press(Key::Escape);
    // A fresh start without another choice of language: Russian text after it can only come from
    // the stored setting.
    Start();
    Tap("MenuButtons/Pause");
    EXPECT_EQ(TextOf("PausePage/Resume"), "ПРОДОЛЖИТЬ");
}

TEST_F(Pages, ANewGameIsAskedForAndYesForgetsThePurchasesButNotTheLanguage) {
    Start();
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    // The search includes inactive objects, so the item is found even while its object is switched
    // off.
    const GameItem& kit = *engine::FindInScenes<GameItemHealth>(engine::Search::IncludeInactive);
    ShopManager::AddToStock(kit, 3);
    // The ID and gemPrice are copied into the lambda, because it is called after later scene
    // loads, when the reference to the kit may no longer be valid.
    const auto kits = [id = kit.ID, inGems = kit.ShopVariables.gemPrice] {
        return ShopManager::GetBIValue(id, inGems);
    };
    PlayerInfoManager::SetMoney(500);
    // Moves to the menu with three kits and 500 in money stored, so that No can be shown to keep
    // both and Yes to clear both.
    Start({.Scene = "Menu"});

    Tap("Menu/NewGame");
    EXPECT_EQ(TextOf("Question/Card/Header"), "НАЧАТЬ НОВУЮ ИГРУ?");
    EXPECT_EQ(TextOf("Question/Card/Message"), "Весь прогресс будет потерян.");
    ShootInBothLanguages("pages-question");
    Tap("Question/Card/No");
    Wait(0.1f);
    EXPECT_FALSE(IsShown("Question"));
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_EQ(kits(), 3);

    Tap("Menu/NewGame");
    Tap("Question/Card/Yes");
    // Yes leads into the game scene, whose HUD button is the sign that loading is done. The stores
    // are read only after that.
    ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }));
    EXPECT_EQ(kits(), 0);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    Tap("MenuButtons/Pause");
    EXPECT_EQ(TextOf("PausePage/Resume"), "ПРОДОЛЖИТЬ");
}

TEST_F(Pages, TheNewsOpenOnceForEachVersionAndTurnPageByPage) {
    Start({.Scene = "Menu", .News = true});
    Wait(0.3f);
    ASSERT_TRUE(NewsOpen());
    EXPECT_TRUE(IsShown("News/Card/Next"));
    EXPECT_FALSE(IsShown("News/Card/Close"));
    EXPECT_EQ(NewsMarkers(), "*..");
    ShootInBothLanguages("pages-news");
    const auto page = [] { return FindObject("News/Card/Pages")->Get<engine::ScrollView>().Page(); };

    // A swipe to the left turns one page.
    const Vec2 middle = CentreOf("News/Card/Pages");
    Touch(0, middle + Vec2{150, 0});
    // Six steps of 50 carry the finger from 150 right of the middle to 150 left of it, in about
    // 0.12 seconds.
    for (int step = 1; step <= 6; ++step) {
        Touch(0, middle + Vec2{150.f - step * 50, 0});
        Wait(0.02f);
    }
    Lift(0);
    // Gives the view time to settle on a page before its number is read.
    Wait(0.6f);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(NewsMarkers(), ".*.");
    Tap("News/Card/Next");
    Wait(0.6f);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(NewsMarkers(), "..*");
    EXPECT_TRUE(IsShown("News/Card/Close"));
    EXPECT_FALSE(IsShown("News/Card/Next"));
    Screenshot("pages-news-last");
    Press(Key::Return);
    EXPECT_FALSE(NewsOpen());
    Tap("Menu/Play");

    Start({.Scene = "Menu", .News = true});
    Wait(0.3f);
    EXPECT_FALSE(NewsOpen()) << "seen in this version";
    Press(Key::Escape);
    EXPECT_TRUE(IsShown("Question")) << "the back key leaves the closed news alone";
    Press(Key::Escape);

    // Replaces the whole settings file, and has to happen before Start for the new scene to find
    // the other version.
    engine::WriteFile(data_ / "settings.json", R"({"Version": "99.0.0"})");
    Start({.Scene = "Menu", .News = true});
    Wait(0.3f);
    EXPECT_TRUE(NewsOpen()) << "an update brings them back";
    Tap("News/Card/Skip");
    EXPECT_FALSE(NewsOpen());

    // The start before has already shown the news for 99.0.0, so another version is needed. It is
    // a lower one, which shows that the number need not grow.
    engine::WriteFile(data_ / "settings.json", R"({"Version": "98.0.0"})");
    Start({.Scene = "Menu", .News = true});
    Wait(0.3f);
    ASSERT_TRUE(NewsOpen());
    Press(Key::Escape);
    // Leaves time for the question to appear, in case the same key press had reached the menu as
    // well.
    Wait(0.3f);
    EXPECT_FALSE(NewsOpen()) << "the back key closes the news";
    EXPECT_FALSE(IsShown("Question")) << "and does not also ask to leave the game";
}

TEST_F(Pages, TheMenuScenesPanelsOpenAndCloseAndTheSecondSessionAsksForARating) {
    Start({.Scene = "Menu"});
    EXPECT_FALSE(IsShown("RatePage"));
    Tap("Menu/Credits");
    EXPECT_TRUE(IsShown("CreditsPage"));
    ShootInBothLanguages("pages-menu-credits");
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("CreditsPage") || IsShown("Back"));

    // Session is set to 2 through Arrange, so that the menu finds the second session as it opens.
    // The plain start above shows no rating page.
    Start({.Scene = "Menu", .Arrange = [] { engine::Preferences::SetInt("Session", 2); }});
    EXPECT_TRUE(IsShown("RatePage"));
    ShootInBothLanguages("pages-menu-rate");
    Tap("RatePage/Card/Later");
    EXPECT_FALSE(IsShown("RatePage") || IsShown("Back"));
    EXPECT_TRUE(IsShown("Menu/Play"));
}

TEST_F(Pages, TheShopsTabsOpenTheCategoryTappedAndTheTopBarLeadsToTheDailyReward) {
    Start({.DailyReward = true});
    // A reward still to be claimed opens as the game starts; the top bar leads back to it.
    ASSERT_TRUE(IsShown("DailyPage"));
    // Leaving the daily page ends on the pause page, not in play, so Resume has to be tapped
    // before the top bar can be used.
    Press(Key::Escape);
    Tap("PausePage/Resume");
    ASSERT_TRUE(IsShown("TopBar/DailyReward"));
    Tap("TopBar/DailyReward");
    EXPECT_TRUE(IsShown("DailyPage") && GameplayUtils::OnPause());
    Press(Key::Escape);
    Tap("PausePage/Shop");
    EXPECT_TRUE(IsShown("Elements/Weapons"));
    Tap("Categories/Vehicles/Face");
    // The tab's content needs a moment to change over before both lists are checked.
    Wait(0.3f);
    EXPECT_TRUE(IsShown("Elements/Vehicles/Viewport/Content/Sports"));
    EXPECT_FALSE(IsShown("Elements/Weapons"));
    ShootInBothLanguages("pages-shop-vehicles");
}

}  // namespace
}  // namespace game
