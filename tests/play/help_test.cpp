// The help that a rewarded video buys, each asked for in the rewarded dialog: the offers of the help page with the free
// gems beside them, and more time for a timed quest.

#include "engine/services/ads.h"
#include "engine/services/service_settings.h"
#include "engine/ui/button.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/services/quality/waiting_panel_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/weapon.h"
#include "tests/support/city_play.h"

namespace game {
namespace {

using engine::FindObject;

constexpr std::string_view kDialog = "RewardedYesNo/Question";
constexpr std::string_view kYes = "RewardedYesNo/Question/Card/Yes";

// The helpers contain fatal assertions, and these return only from the helper itself. Callers wrap
// them in ASSERT_NO_FATAL_FAILURE so that the test stops as well.
class Help : public test::CityPlay {
protected:
    void Begin() {
        // Rewarded videos are shortened to one second here, so a test can watch one for every
        // offer.
        Start({.Arrange = [] { engine::ServiceSettings::Current().Ads.RewardedSeconds = 1; }});
        // The panel over the graphics settings applied at the start would stand over the pictures.
        ASSERT_TRUE(WaitUntil(
            [] {
                const Ref<WaitingPanelController> panel = WaitingPanelController::Instance();
                // No panel at all counts as finished, the same as one that is not waiting.
                return !panel || !panel->IsWaiting();
            },
            5));
    }

    void OpenHelpPage() {
        Tap("MenuButtons/Pause");
        Tap("PausePage/Progress");
        Wait(0.3f);
        Screenshot("help-progress-page");
        Tap("ProgressPage/Card/Help");
        ASSERT_TRUE(IsShown("HelpPage/Card/Heal/Watch"));
    }

    /// A pistol in the hero's hands, from the weapon page.
    void HoldAPistol() {
        for (const WeaponSlot& slot : Hero().WeaponController()->WeaponSet.Slots) {
            // Slots without a purchase to unlock them have a null here. The others are unlocked
            // first, so that the weapons given next have a slot to go to.
            if (slot.BuyToUnlock) ShopManager::Instance()->Give(*slot.BuyToUnlock, false);
        }
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->Type == ItemsTypes::Weapon) ShopManager::Instance()->Give(*item, false);
        }
        Wait(0.5f);
        ChooseOnTheWeaponPage(SlotOf("Pistol"));
        ASSERT_TRUE(Hero().WeaponController()->CurrentWeapon());
    }

    static const std::string& TextOf(std::string_view path) { return FindObject(path)->Get<engine::Label>().Text; }

    // Counts the ammunition for the weapon in hand, so it needs a current weapon, which
    // HoldAPistol makes sure of. It is a float to fit the offers' measure.
    static float Rounds() {
        const Ref<Weapon> weapon = Hero().WeaponController()->CurrentWeapon();
        return static_cast<float>(AmmoManager::Instance()->GetContainer(weapon->AmmoType)->AmmoCount());
    }
};

TEST_F(Help, EachOfferOfTheHelpPageGivesItsHelpForAWatchedVideoOnly) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    Player& hero = Hero();
    // Starting from a quarter leaves room for the whole gain: with a maximum of 100, health goes
    // from 25 to 50. A full bar would cut the gain short. Stamina starts at 0 and the car at a
    // quarter for the same reason.
    hero.Health.Current = hero.Health.Max / 4;
    CharacterStat& stamina = hero.stats.stamina;
    stamina.Current = 0;
    const Ref<DrivableVehicle> car = engine::FindInScenes<DrivableVehicle>();
    ASSERT_TRUE(car);
    VehicleStatus& body = *car->GetVehicleStatus();
    body.Health.Current = body.Health.Max / 4;
    // The repair offer is measured on this car, so it has to be the one the hero drove last.
    PlayerInteractionsManager::Instance()->LastDrivableVehicle = car;
    ASSERT_NO_FATAL_FAILURE(HoldAPistol());
    ASSERT_NO_FATAL_FAILURE(OpenHelpPage());
    ShootInBothLanguages("help-page");

    // Closing the video early gives nothing and leaves the offer open; No closes it, also giving nothing.
    Tap("HelpPage/Card/Money/Watch");
    ASSERT_TRUE(IsShown(kDialog));
    EXPECT_EQ(TextOf("RewardedYesNo/Question/Card/Message"), "Watch a video to get 300 money");
    Wait(0.3f);
    Screenshot("help-dialog-En");
    // Taken with the dialog open, so both ways of giving up, closing the video and answering No,
    // are compared with the same amount.
    const int money = PlayerInfoManager::Money();
    Tap(kYes);
    ASSERT_NO_FATAL_FAILURE(CloseVideoEarly());
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    ASSERT_TRUE(IsShown(kDialog));
    Tap("RewardedYesNo/Question/Card/No");
    // Waits for the advertisement as well as the dialog to be gone, as either would cover the
    // page's buttons.
    ASSERT_TRUE(WaitUntil([] { return !engine::Ads::CoversGame() && !IsShown(kDialog); }, 5));
    EXPECT_EQ(PlayerInfoManager::Money(), money);

    struct Offer {
        const char* row;
        std::function<float()> measure;
        // A gain of 0 stands for an amount not fixed here: the value only has to rise.
        float gain;
    };
    // The measures read the live values through references, so the same function serves before and
    // after the video.
    const Offer offers[] = {
        {"Heal", [&] { return hero.Health.Current; }, hero.Health.Max / 4},
        {"Stamina", [&] { return stamina.Current; }, stamina.Max / 2},
        {"Repair", [&] { return body.Health.Current; }, body.Health.Max / 2},
        {"Ammo", [] { return Rounds(); }, 0},
        {"Money", [] { return static_cast<float>(PlayerInfoManager::Money()); }, 300},
        {"Gems", [] { return static_cast<float>(PlayerInfoManager::Gems()); }, 5},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.row);
        const float before = offer.measure();
        // The dialog's text is translated as it opens, so one offer is opened in Russian.
        const bool russian = &offer == &offers[0];
        if (russian) LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
        Tap(fmt::format("HelpPage/Card/{}/Watch", offer.row));
        if (russian) {
            EXPECT_EQ(TextOf("RewardedYesNo/Question/Card/Message"),
                      "Посмотрите видео и восстановите четверть здоровья");
            Wait(0.3f);
            Screenshot("help-dialog-Ru");
            // Back to English before the video, so the offers after this one open in English
            // again.
            LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
        }
        Tap(kYes);
        ASSERT_NO_FATAL_FAILURE(WatchVideo());
        if (offer.gain > 0) {
            // The fixed gains are checked to within 1, so an offer that paid twice would fail: 600
            // money instead of 300, or 10 gems instead of 5.
            EXPECT_NEAR(offer.measure() - before, offer.gain, 1);
        } else {
            EXPECT_GT(offer.measure(), before);
        }
        EXPECT_FALSE(IsShown(kDialog));
    }
    EXPECT_TRUE(IsShown("HelpPage")) << "the page stays, for another offer";

    // The free gems come without a video, once.
    const int gems = PlayerInfoManager::Gems();
    Tap("HelpPage/Card/FreeGems/Take");
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 25);
    EXPECT_FALSE(FindObject("HelpPage/Card/FreeGems/Take")->Get<engine::Button>().Interactable);
    // A second tap on the disabled button must change nothing: the total stays at 25 more and does
    // not become 50.
    Tap("HelpPage/Card/FreeGems/Take");
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 25);
}

TEST_F(Help, ATimedQuestsCountdownOffersAQuarterOfItsTimeMoreForAVideo) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    EXPECT_FALSE(IsShown("QuestTimer/Time/More")) << "no quest is timed";
    QwestTimerManager& timer = The<QwestTimerManager>();
    // A quarter of 80 is the 20 seconds expected below.
    timer.StartCountdown(80, {});
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestTimer/Time/More"); }, 1));
    Wait(1);
    Screenshot("help-more-time");
    Tap("QuestTimer/Time/More");
    ASSERT_TRUE(IsShown(kDialog));
    // Read with the dialog already open, just before Yes, so the seconds that passed earlier do
    // not count against the gain.
    const float left = timer.TimeLeft();
    Tap(kYes);
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_NEAR(timer.TimeLeft() - left, 20, 1.5f) << "a quarter of 80 s, less the moment that ran after the video";
    EXPECT_FALSE(IsShown(kDialog));
}

}  // namespace
}  // namespace game
