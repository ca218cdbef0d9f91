/*
 * Works the game's money, progress and property pages by tapping their buttons, and checks both
 * the label texts and the stored amounts. StartWith writes the wallet into the profile as part of
 * starting the game, so a test picks its starting point there before it opens a page. Widgets are
 * found by their paths in the scene, and a renamed one breaks the paths that run through it. The
 * screenshot helpers switch the language and end in English, which the text checks expect.
 */
#include "engine/render/camera.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/constants.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/marks/map/touch_pad_for_user_mark.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/achievements/counting_achievements.h"
#include "tests/support/city_play.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;

class EconomyPages : public test::CityPlay {
protected:
    /// Starts the game with that much in the wallet.
    void StartWith(int money, int gems, int vip = 0, std::function<void()> more = {}) {
        // Everything is captured by copy, so the amounts and `more` do not depend on the caller's
        // variables. `more` runs last and can add to the profile or replace what was just stored,
        // and an empty one is skipped because calling it would throw.
        Start({.Arrange = [=] {
            BaseProfile::StoreValue(money, "MoneyPlayerInfo");
            BaseProfile::StoreValue(gems, "GemsPlayerInfo");
            BaseProfile::StoreValue(vip, "VipLvLPlayerInfo");
            if (more) more();
        }});
    }

    // Needs the play screen with its pause button in view, and leaves the chosen page open on top
    // of the progress page.
    void OpenPausePage(std::string_view button) {
        Tap("MenuButtons/Pause");
        Tap("PausePage/Progress");
        Tap(std::string("ProgressPage/Card/") + std::string(button));
    }

    // Returns the label's own text, not a copy, so it is good for as long as the label is. The
    // object and a label in it both have to exist.
    static const std::string& TextOf(std::string_view path) {
        return FindObject(path)->FindInChildren<engine::Label>()->Text;
    }

    /// Opens the menu's list of achievements in Russian and then in English, where it stays open. The list is written
    /// as it opens, so each language opens it anew.
    void OpenTheMenusAchievements(const std::string& name) {
        // Russian comes first so that the English list is the one left open for the checks that
        // follow.
        for (const LanguageType language : {LanguageType::Ru, LanguageType::En}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Tap("Menu/Achievements");
            Wait(0.3f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
            if (language == LanguageType::Ru) Tap("AchievementsPage/Back");
        }
    }

    /// A page that writes its texts as it opens is opened anew, by `reopen`, in each language.
    void ShootInBothLanguages(const std::string& name, const std::function<void()>& reopen = {}) {
        Wait(0.3f);
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            // The language is changed before the page is reopened, since such a page takes its
            // texts at that moment. It also gets a longer wait than one that is merely
            // retranslated.
            if (reopen) reopen();
            Wait(reopen ? 0.4f : 0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        // This does not reopen the page, so one that writes its texts as it opens may still show
        // Russian. Checks of its English texts belong before the call.
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    }

    /// Taps the full map where it shows that place.
    void TapOnFullMap(Vec3 place) {
        const auto& pad = The<TouchPadForUserMark>();
        const MiniMap& map = *pad.miniMap;
        // The map is taken to be centred on its target, so a place is found by its offset from
        // there: world x runs across the screen and world z up it.
        const Vec3 offset = place - map.Target->Position();
        // The orthographic size is half the height of the view, hence the doubling. With a size of
        // 100 the span is 200, and a place 50 to the east on a pad 400 wide lies 100 pixels right
        // of the centre.
        const float span = 2 * map.MiniMapCamera->OrthographicSize;
        const engine::Rect rect = pad.MainRect->ScreenRect();
        const Vec2 point = rect.Center() + Vec2{offset.x / span * rect.width, offset.z / span * rect.height};
        Touch(0, point);
        // The finger stays down for a moment so that the press and the release are not seen in the
        // same frame.
        Wait(0.05f);
        Lift(0);
        Wait(0.1f);
    }
};

TEST_F(EconomyPages, GemsAreExchangedForMoneyInStepsWithTheVipBonus) {
    StartWith(0, 7, 1);
    OpenPausePage("Exchange");
    // With no step chosen there is nothing to exchange, so the button is disabled at first.
    EXPECT_FALSE(FindObject("ExchangePage/Card/Exchange")->Get<engine::Button>().Interactable);
    // A step trades one gem for 100 money, and VIP level 1 adds a tenth: three steps give 300 and
    // 30, leaving 7 - 3 = 4 gems.
    for (int i = 0; i < 3; ++i) Tap("ExchangePage/Card/Plus");
    EXPECT_EQ(TextOf("ExchangePage/Card/Get"), "300");
    EXPECT_EQ(TextOf("ExchangePage/Card/Vip"), "+30");
    ShootInBothLanguages("economy-exchange");
    Tap("ExchangePage/Card/Exchange");
    EXPECT_EQ(PlayerInfoManager::Gems(), 4);
    EXPECT_EQ(PlayerInfoManager::Money(), 330);

    // Zero after a tap on Minus shows two things: the exchange reset the steps, and they do not go
    // below nothing.
    Tap("ExchangePage/Card/Minus");
    EXPECT_EQ(TextOf("ExchangePage/Card/Give"), "0");
    for (int i = 0; i < 5; ++i) Tap("ExchangePage/Card/Plus");
    EXPECT_EQ(TextOf("ExchangePage/Card/Give"), "4") << "no more steps than gems";
    Tap("ExchangePage/Card/Exchange");
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    // The four remaining gems bring 400 and the bonus of 40, on top of the earlier 330.
    EXPECT_EQ(PlayerInfoManager::Money(), 330 + 440);
    EXPECT_TRUE(IsShown("ExchangePage/Card/NoGems"));
}

TEST_F(EconomyPages, ALevelAndAVipLevelAreBoughtForTheirPricesAndTheBonusesFollow) {
    StartWith(100'000, 100);
    OpenPausePage("Level");
    // Read before the purchase, because buying the level moves the figure on to the one after it.
    const int cost = 2 * The<LevelManager>().ExpForNextLevel;
    ShootInBothLanguages("economy-level", [this] {
        Tap("LevelPage/Back");
        Tap("ProgressPage/Card/Level");
    });
    Tap("LevelPage/Card/Buy/Upgrade");
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(PlayerInfoManager::Money(), 100'000 - cost);
    EXPECT_EQ(TextOf("LevelPage/Card/Raise/Current/Level"), "2");
    Tap("LevelPage/Back");

    Tap("ProgressPage/Card/Vip");
    // The colour tags are part of the label's text, so they have to match as well.
    EXPECT_EQ(TextOf("VipPage/Card/Raise/Next/First"), "MONEY BONUS: <color=orange>+10%</color>");
    EXPECT_EQ(TextOf("VipPage/Card/Raise/Next/Second"), "EXP BONUS: <color=orange>+20%</color>");
    ShootInBothLanguages("economy-vip", [this] {
        Tap("VipPage/Back");
        Tap("ProgressPage/Card/Vip");
    });
    Tap("VipPage/Card/Buy/Upgrade");
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
    // The first VIP level takes 50 of the 100 gems.
    EXPECT_EQ(PlayerInfoManager::Gems(), 50);
    EXPECT_EQ(TextOf("VipPage/Card/Raise/Current/Level"), "1");
    Tap("VipPage/Back");

    // A gain with the VIP bonus now pays a tenth more money.
    const int money = PlayerInfoManager::Money();
    Tap("ProgressPage/Card/Exchange");
    Tap("ExchangePage/Card/Plus");
    Tap("ExchangePage/Card/Exchange");
    // One gem is worth 100, and the level bought above adds 10.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 110);
}

TEST_F(EconomyPages, FollowUsPaysOnceOpensOnlyWebAddressesAndTheRatingIsKept) {
    StartWith(0, 0, 0, [] {
        // Of the three links, the second is not a web address. It is there to show that tapping
        // its button opens nothing.
        engine::ServiceSettings::Current().Links["SocialPage1"] = "https://uptown.example/community";
        engine::ServiceSettings::Current().Links["SocialPage2"] = "file:///etc/passwd";
        engine::ServiceSettings::Current().Links["StorePage"] = "https://uptown.example/store";
    });
    OpenPausePage("FollowUs");
    EXPECT_EQ(TextOf("FollowUsPage/Card/Bonus"), "Follow us to get bonuses 15000 money");
    ShootInBothLanguages("economy-follow");
    Tap("FollowUsPage/Card/Vk");
    EXPECT_EQ(PlayerInfoManager::Money(), 15000);
    // The log tells which address was opened. Taking exactly one entry also rules out that a
    // single tap opened it twice.
    EXPECT_EQ(log_.Take(engine::LogLevel::Info, "opening https://uptown.example/community").size(), 1u);
    Tap("FollowUsPage/Card/Fb");
    EXPECT_EQ(PlayerInfoManager::Money(), 15000) << "the bonus is paid once";
    EXPECT_EQ(TextOf("FollowUsPage/Card/Bonus"), "Follow us");
    // The refused address leaves a warning, and the line above shows that the page has dropped its
    // promise of a bonus.
    EXPECT_EQ(log_.Take(engine::LogLevel::Warning, "is not opened").size(), 1u);

    Tap("FollowUsPage/Card/RateUs");
    ShootInBothLanguages("economy-rate");
    Tap("Rate/PopUp/Card/Star5");
    Wait(0.5f);
    EXPECT_FALSE(IsShown("Rate/PopUp"));
    // The rating is kept in the preferences, not in the profile that holds the wallet.
    EXPECT_EQ(engine::Preferences::GetInt(Constants::RATE5), 1);
    EXPECT_EQ(log_.Take(engine::LogLevel::Info, "opening https://uptown.example/store").size(), 1u);
}

TEST_F(EconomyPages, APropertyIsBoughtOnTheMapPaysOnceAPeriodAndTheTenthPurchaseCompletesAnAchievement) {
    StartWith(6000, 0, 0, [] {
        // Nine of ten purchases are already counted and the achievement is not yet done, so a
        // single purchase completes it.
        BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{false, 9, 10}, "Shopper");
    });
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    // The shop's marker gives its place in the world, which serves both for the tap on the map and
    // for the arrival check at the end.
    const Vec3 shop = FindObject("Map/Properties/Corner shop")->Position();
    TapOnFullMap(shop);
    ASSERT_TRUE(IsShown("Property/Card/PricePanel/Buy"));
    EXPECT_EQ(TextOf("Property/Card/Name"), "Corner shop");
    ShootInBothLanguages("economy-property");
    // The tenth purchase of all, which pays the achievement's 2000 on top of what is left.
    Tap("Property/Card/PricePanel/Buy");
    ASSERT_TRUE(IsShown("AchievementPopUp/Panel/Card/Close"));
    EXPECT_EQ(TextOf("AchievementPopUp/Panel/Card/Name"), "Shopper");
    // The shop costs 5000 of the 6000, which leaves 1000 before the reward.
    EXPECT_EQ(PlayerInfoManager::Money(), 1000 + 2000);
    ShootInBothLanguages("economy-achievement");
    Tap("AchievementPopUp/Panel/Card/Close");

    EXPECT_FALSE(IsShown("Property/Card/Collect"));
    // The income is due after a period of 30 seconds, and the limit of 40 leaves some room.
    // Collecting it adds 400 to the 3000.
    EXPECT_TRUE(WaitUntil([] { return IsShown("Property/Card/Collect"); }, 40));
    EXPECT_EQ(TextOf("Property/Card/Remaining"), "0:0:0");
    Tap("Property/Card/Collect");
    EXPECT_EQ(PlayerInfoManager::Money(), 3400);
    EXPECT_FALSE(IsShown("Property/Card/Collect"));
    Tap("Property/Card/Close");

    TapOnFullMap(shop);
    EXPECT_FALSE(IsShown("Property/Card/Collect")) << "collecting started a new period";
    // A second may pass while the page is opened, so either reading is right.
    EXPECT_THAT(TextOf("Property/Card/Remaining"), testing::AnyOf("0:0:30", "0:0:29"));
    Tap("Property/Card/Teleport");
    EXPECT_TRUE(IsShown("BlackScreen/Screen"));
    Wait(1);
    // Checked again after a second, so that a screen which merely flashes up does not pass.
    EXPECT_TRUE(IsShown("BlackScreen/Screen")) << "opaque for two seconds";
    EXPECT_TRUE(WaitUntil([] { return !IsShown("BlackScreen/Screen"); }, 10));
    EXPECT_LT(Distance(The<Player>().Host().Position(), shop), 3);
}

TEST_F(EconomyPages, APropertysTeleportIsRefusedInACar) {
    StartWith(6000, 0);
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    const Vec3 shop = FindObject("Map/Properties/Corner shop")->Position();
    TapOnFullMap(shop);
    // The shop is bought on foot first, since the teleport button checked below belongs to a
    // property that is owned.
    Tap("Property/Card/PricePanel/Buy");
    Tap("Property/Card/Close");
    Press(engine::Key::Escape);
    Tap("PausePage/Resume");

    ASSERT_NO_FATAL_FAILURE(GetIntoTheParkedCar());
    // Without this, a failed entry could leave the hero on foot and the last check would be about
    // another case.
    ASSERT_TRUE(The<PlayerInteractionsManager>().inVehicle);

    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    TapOnFullMap(shop);
    // The button has to stay visible but disabled. Checking both keeps a hidden button from
    // passing as a refusal.
    ASSERT_TRUE(IsShown("Property/Card/Teleport"));
    EXPECT_FALSE(FindObject("Property/Card/Teleport")->Get<engine::Button>().Interactable);
}

TEST_F(EconomyPages, ProgressMadeInPlayShowsInTheMenusList) {
    StartWith(6000, 0, 0, [] {
        BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{false, 9, 10}, "Shopper");
    });
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    TapOnFullMap(FindObject("Map/Properties/Corner shop")->Position());
    Tap("Property/Card/PricePanel/Buy");
    Tap("AchievementPopUp/Panel/Card/Close");
    Tap("Property/Card/Close");
    Press(engine::Key::Escape);
    Tap("PausePage/Leave");
    // Leaving play loads the menu, so its button gets up to 20 seconds to appear.
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Achievements"); }, 20));
    OpenTheMenusAchievements("economy-menu-achievements");
    EXPECT_EQ(TextOf("AchievementsPage/Card/Rows/Content/Row(Clone)/Title"), "DIE HARD");
    int done = 0;
    for (const auto& row : FindObject("AchievementsPage/Card/Rows/Content")->Children()) {
        // The list writes its titles in capitals, unlike the pop-up, which says "Shopper". The
        // mark is the last child of the row.
        if (row->FindChild("Title")->Get<engine::Label>().Text == "SHOPPER") {
            EXPECT_TRUE(row->Children().back()->IsActive()) << "the completion mark";
            ++done;
        }
    }
    // Counting the matches makes the test fail when the row is missing or doubled, which the loop
    // alone would let through.
    EXPECT_EQ(done, 1);
}

TEST_F(EconomyPages, KillsCountedInPlayShowInTheMenusList) {
    constexpr int kKills = 3;
    StartWith(0, 0);
    Wait(1);
    // The nearest people fall to the hero; a kill by anyone else would not count.
    for (int kill = 0; kill < kKills; ++kill) {
        // The condition acts as well as asks: it fells one person and returns true at once, so a
        // successful wait is exactly one kill. When nobody is alive it tries again for up to a
        // minute.
        ASSERT_TRUE(WaitUntil(
            [] {
                // Gathered anew at each check, since people come and go. The dead are left out so
                // that nobody is counted twice.
                std::vector<engine::Ref<HumanoidStatusNPC>> living;
                for (const auto& npc : engine::FindAllInScenes<HumanoidStatusNPC>()) {
                    if (!npc->IsDead()) living.push_back(npc);
                }
                // std::ranges::min below needs at least one element.
                if (living.empty()) return false;
                std::ranges::min(living, {}, [](const auto& npc) {
                    return Distance(npc->Host().Position(), The<Player>().Host().Position());
                })->Die(The<Player>());
                return true;
            },
            60))
            << "someone to take down";
        Wait(0.2f);
    }
    Tap("MenuButtons/Pause");
    Tap("PausePage/Leave");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Achievements"); }, 20));
    OpenTheMenusAchievements("economy-menu-kills");
    int found = 0;
    for (const auto& row : FindObject("AchievementsPage/Card/Rows/Content")->Children()) {
        if (row->FindChild("Title")->Get<engine::Label>().Text != "HITMAN") continue;
        // The row shows the count against the target, so three kills read as "3/" followed by
        // KillAchievement::kTarget.
        EXPECT_EQ(row->FindChild("Count")->Get<engine::Label>().Text,
                  fmt::format("{}/{}", kKills, KillAchievement::kTarget));
        ++found;
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace game
