// The small notices around the game's pages: the version on the title page, the request for a rating, the badge of
// open achievements, the ammunition button, the full map's legend, and the in-game offer that makes way for the list
// of side jobs.

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/map/mini_map.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"
#include "game/ui/config.h"
#include "game/ui/daily/rate_game_panel.h"
#include "game/ui/hud/player_equipment_ammo_display.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// The fixture adds helpers only; each test calls Start itself, because some of them have to
// arrange stored data first.
class Notices : public CityPlay {
protected:
    // Precondition: the path leads to an object with a Label, since the result of FindObject is
    // dereferenced straight away. The returned reference is to the label's own text.
    static const std::string& TextOf(std::string_view path) { return FindObject(path)->Get<Label>().Text; }

    /// The same view again in Russian, for the eye.
    void ScreenshotInBothLanguages(const std::string& name) {
        // The game must be in English on entry and is put back to English at the end, so that
        // later steps of a test read the texts they expect. The short waits give the labels time
        // to change.
        Screenshot(name);
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
        Wait(0.1f);
        Screenshot(name + "-ru");
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
        Wait(0.1f);
    }
};

TEST_F(Notices, TheTitlePageShowsTheVersion) {
    Start({.Scene = "Menu"});
    Wait(0.5f);
    ASSERT_TRUE(IsShown("Menu/Version"));
    EXPECT_EQ(TextOf("Menu/Version"), "Version " + Device::Version());
    EXPECT_NE(Device::Version(), "");
    Screenshot("notices-version");
}

TEST_F(Notices, ADayAfterTheFirstGameTheGameAsksOnceForARating) {
    Start();
    Wait(0.5f);
    EXPECT_FALSE(IsShown("RateGamePanel/Card")) << "not on the first day";

    constexpr int kHoursAgo = 48;
    // The date of the first game is moved back by 48 × kTicksPerHour ticks, two days, which leaves
    // a full day's margin over the day that the panel waits for.
    Start({.Arrange = [] {
        const DateTime now = Calendar::LocalNow();
        TimeManager::SaveDateOfTheFirstGame({now.Ticks - kHoursAgo * DateTime::kTicksPerHour});
    }});
    Wait(0.5f);
    ASSERT_TRUE(IsShown("RateGamePanel/Card"));
    EXPECT_EQ(The<RateGamePanel>().Host().Get<FadeGroup>().Alpha, 1);
    ScreenshotInBothLanguages("notices-rate");
    Tap("RateGamePanel/Card/Later");
    Wait(0.2f);
    EXPECT_FALSE(IsShown("RateGamePanel/Card"));
    // The fallback is false, so true can only come from a stored value: putting the request off
    // with Later counts as an answer too.
    EXPECT_TRUE(BaseProfile::ResolveValue(RateGamePanel::StringKey, false));

    // Nothing is arranged this time, so the check counts on the stored answer outlasting a
    // restart.
    Start();
    Wait(0.5f);
    EXPECT_FALSE(IsShown("RateGamePanel/Card")) << "answered once, it never asks again";
}

TEST_F(Notices, ThePauseMenuCountsTheAchievementsStillOpen) {
    Start();
    Wait(0.5f);
    const auto& achievements = GameEventManager::instance->allAchievements;
    // Counted from the live list, so that adding or removing achievements does not break the test.
    // Both badges are held against this one number, which must therefore not change while the
    // pages are opened.
    const auto open =
        std::ranges::count_if(achievements, [](const Ref<Achievement>& each) { return !each->achiveParams.isDone; });
    ASSERT_GT(open, 0);
    Tap("MenuButtons/Pause");
    Wait(1.5f);  // the badges poll once a second and then slide in
    ASSERT_TRUE(IsShown("PausePage/Progress/Badge/Holder"));
    EXPECT_EQ(TextOf("PausePage/Progress/Badge/Holder/Count"), std::to_string(open));
    Screenshot("notices-achievement-badge");
    Tap("PausePage/Progress");
    Wait(1.5f);
    EXPECT_EQ(TextOf("ProgressPage/Card/Achievements/Badge/Holder/Count"), std::to_string(open));
}

TEST_F(Notices, TheAmmunitionButtonOpensTheShopOnTheRoundsOfTheLastStock) {
    Start();
    Wait(0.5f);
    ASSERT_TRUE(IsShown("BuyAmmo"));
    Tap("BuyAmmo");
    Wait(0.5f);
    ShopManager& shop = *ShopManager::Instance();
    ASSERT_TRUE(shop.IsOpen());
    ASSERT_TRUE(shop.CurrentSelectedItem);
    // The cast gives null for any item that is not ammunition. The type is then compared with the
    // one on the ammunition button's display, so the test is tied to no particular weapon.
    const auto* ammo = dynamic_cast<const GameItemAmmo*>(shop.CurrentSelectedItem->GameItem.Get());
    ASSERT_TRUE(ammo) << "the shop opens on an ammunition entry";
    EXPECT_EQ(ammo->AmmoType, Config::playerEquipmentAmmoDisplay->ammoTypes);
    Screenshot("notices-ammo-shop");
}

TEST_F(Notices, TheFullMapHasALegendInTheColoursOfItsMarks) {
    Start();
    Wait(0.5f);
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    Wait(0.5f);
    ASSERT_TRUE(IsShown("FullMap/Legend"));
    for (const char* landmark : {"Garage", "Tower", "Helipad"}) {
        // Legend and map use the same landmark name under two paths: "Garage" compares
        // FullMap/Legend/Garage/Sign with Map/Marks/Garage. No colour is written down here, so
        // recolouring both together still passes.
        const auto sign = FindObject(std::string("FullMap/Legend/") + landmark + "/Sign");
        ASSERT_TRUE(sign) << landmark;
        EXPECT_EQ(sign->Get<Image>().Color,
                  FindObject(std::string("Map/Marks/") + landmark)->Get<MarkForMiniMap>().Color)
            << landmark;
    }
    ScreenshotInBothLanguages("notices-map-legend");
}

constexpr int kOfferSeconds = 2;  ///< between two in-game offers, for the test's sake

TEST_F(Notices, TheInGameOfferFadesWhileTheSideJobsAreListedOverIt) {
    Start({.Arrange = [this] {
        // The doubled braces are fmt's escapes, so the file reads {"time_RewardItem": 2}. The
        // preference gets the same value, so the interval is short whichever of the two is
        // consulted.
        WriteFile(data_ / "remote.json", fmt::format(R"({{"time_RewardItem": {}}})", kOfferSeconds));
        Preferences::SetInt("time_RewardItem", kOfferSeconds);
    }});
    ASSERT_TRUE(WaitUntil([] { return IsShown("RewardOffer"); }, kOfferSeconds + 1.0f));
    // The reference is kept for the whole test, which works because the offer is faded and not
    // taken away.
    const FadeGroup& offer = FindObject("RewardOffer")->Get<FadeGroup>();
    EXPECT_EQ(offer.Alpha, 1);
    Tap("TopBar/Jobs/Open");
    Wait(0.4f);
    ASSERT_TRUE(IsShown("TopBar/Jobs/Page"));
    ASSERT_TRUE(IsShown("RewardOffer")) << "it is still on offer, only faded";
    EXPECT_EQ(offer.Alpha, 0);
    // An invisible group that still stopped pointers would swallow the taps meant for the page of
    // jobs, so this flag has to go and come back together with the alpha.
    EXPECT_FALSE(offer.StopsPointers);
    Screenshot("notices-offer-under-jobs");
    Tap("TopBar/Jobs/Close");
    Wait(0.7f);
    EXPECT_EQ(offer.Alpha, 1);
    EXPECT_TRUE(offer.StopsPointers);
}

}  // namespace
}  // namespace test
