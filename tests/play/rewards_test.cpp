/*
 * Earns rewards the way a player does and checks what lands in the balances: armour, health kits,
 * money, gems, stamina and upgrade points. The tests start the game with one-second videos, find
 * the widgets by path, and tap their way to a claim. Most checks read a balance before the claim
 * and compare the difference after it, so the amounts a player starts with do not matter. Videos
 * are either watched to the end or closed early, and a video closed early must pay nothing.
 * Helpers that can fail fatally are wrapped in ASSERT_NO_FATAL_FAILURE, because a fatal failure
 * inside a helper leaves just the helper and not the test.
 */
#include <set>

#include "engine/base/files.h"
#include "engine/services/ads.h"
#include "engine/services/service_settings.h"
#include "engine/services/toast.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/localization/localization_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/ui/daily/daily_bonus_ui_button.h"
#include "game/ui/daily/daily_bonuses_manager.h"
#include "game/ui/rewards/get_reward_in_game.h"
#include "game/ui/rewards/reward_panel.h"
#include "game/ui/spin/spin_manager.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::AdOutcome;
using engine::FindObject;
using engine::Key;

// Goes both into the remote file and into the preferences below, and also sets how long a round
// waits for its offer: 5 + 1 = 6 seconds.
constexpr int kOfferSeconds = 5;  ///< between two in-game offers, for the test's sake

// Fixture that shortens the videos and offers small readers for the items and labels the tests
// compare.
class Rewards : public test::Playthrough {
protected:
    /// With short videos, and a remote setting that brings the in-game offer soon.
    void Begin(AdOutcome outcome = AdOutcome::Ready, std::optional<engine::DateTime> date = {},
               const std::string& scene = "Game") {
        // Consent follows the scene: it is on for an empty name and off for "Game", so a test that
        // names a scene does not meet the consent page first.
        Start({.Scene = scene, .StartDate = date, .Consent = scene.empty(), .Arrange = [outcome] {
                   engine::ServiceSettings::Current().Ads.Outcome = outcome;
                   engine::ServiceSettings::Current().Ads.RewardedSeconds = 1;
               }});
        Wait(1.5f);
    }

    /// From the app's first page, as a player comes, so that what the first scenes start is there too.
    void BeginFromTheStart() {
        // The empty scene name turns consent on, which puts up the page tapped next. Callers must
        // check for fatal failures, since an ASSERT here returns to them and would otherwise let
        // them go on without a running game.
        Begin(AdOutcome::Ready, {}, "");
        Tap("Consent/Accept");
        ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
        Tap("Menu/Play");
        ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }));
    }

    /// A tap through hit-testing on a widget found by reference, where several share a name.
    void TapOn(const engine::Object& object) {
        // Holds finger 0 on the centre of the widget for a moment, so the press and the release
        // fall in different frames, then gives the tap time to act.
        Touch(0, object.Get<engine::Widget>().ScreenRect().Center());
        Wait(0.05f);
        Lift(0);
        Wait(0.1f);
    }

    // Takes a picture per language, with the language's enum name as the suffix. The stored
    // language is read before the loop and put back after it, because later checks may compare
    // translated text.
    void ShootInBothLanguages(const std::string& name) {
        const LanguageType chosen = LocalizationManager::StoredLanguage();
        Wait(0.3f);
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        LocalizationManager::Instance()->ChangeLanguage(chosen);
    }

    static Player& Hero() { return *PlayerManager::Instance()->Player; }
    // The item is dereferenced at once, so the items manager must be up and must hold a body
    // armour item.
    static const GameItem& Vest() { return *ItemsManager::Instance()->FindItem<GameItemBodyArmor>(); }
    /// A vest given while none is worn goes on at once.
    static int VestsOwnedOrWorn() {
        // Counts the worn vest as one more, so a gift raises the sum by one either way: with none
        // worn, 0 owned + 0 becomes 0 + 1, and with one worn, 0 + 1 becomes 1 + 1.
        return ShopManager::OwnedCount(Vest()) + (BodyArmorManager::Instance()->BodyArmor.Current > 0 ? 1 : 0);
    }
    static const GameItem& Kit() { return *ItemsManager::Instance()->FindItem<GameItemHealth>(); }
    // The path must lead to an existing object with a label, as the result of the search is not
    // checked.
    static const std::string& TextOf(std::string_view path) { return FindObject(path)->Get<engine::Label>().Text; }
};

// Follows one vest from the ground to its last point, then shows the two ends a heavy hit can
// have: with a spare in stock and without.
TEST_F(Rewards, PickedUpArmourFillsToTheHealthMaximumTakesTheHitsAndKitsRefillIt) {
    Begin();
    BodyArmorManager& armour = *BodyArmorManager::Instance();
    ASSERT_FALSE(IsShown("BodyArmor"));
    const Ref<BodyArmorPickUp> vest = engine::FindInScenes<BodyArmorPickUp>();
    ASSERT_TRUE(vest);
    // Stands the hero 2.5 units behind the vest, unrotated, so that holding W walks him forward
    // through it.
    Hero().Host().SetPose(vest->Host().Position() + Vec3::Back() * 2.5f, {});
    KeyDown(Key::W);
    // Waits for the armour and not for a fixed walking time; the key is released after that, so
    // the hero does not wander off before the checks.
    ASSERT_TRUE(WaitUntil([&] { return armour.BodyArmor.Current > 0; }, 3));
    KeyUp(Key::W);
    Wait(0.3f);
    EXPECT_EQ(armour.BodyArmor.Max, Hero().Health.Max);
    EXPECT_EQ(armour.BodyArmor.Current, armour.BodyArmor.Max);
    EXPECT_EQ(ShopManager::OwnedCount(Vest()), 0) << "the vest went straight onto the hero";
    Screenshot("rewards-armour");

    const float health = Hero().Health.Current;
    // Hurts the hero through his target interface, so the armour gets its chance to take the
    // damage before his health does.
    const auto hit = [](float damage) {
        PlayerManager::Instance()->PlayerAsTarget()->OnHit(DamageType::Bullet, nullptr, damage, {}, {}, 0);
    };
    // A hit smaller than the armour comes off the armour alone: with a maximum of 100, 70 would be
    // left.
    hit(30);
    EXPECT_EQ(Hero().Health.Current, health);
    EXPECT_EQ(armour.BodyArmor.Current, armour.BodyArmor.Max - 30);

    // The spare goes into stock while a vest is worn, so it stays there. The next hit is far
    // larger than the armour, yet the excess does not reach the health: the spare is used up,
    // stock 1 to 0, and the armour is full again.
    ShopManager::AddToStock(Vest(), 1);
    hit(1000);
    EXPECT_EQ(Hero().Health.Current, health);
    EXPECT_EQ(armour.BodyArmor.Current, armour.BodyArmor.Max) << "a kit in stock refills it";
    EXPECT_EQ(ShopManager::OwnedCount(Vest()), 0);
    // The same blow with an empty stock finds nothing to refill from, so the armour stays at zero;
    // the short wait lets the bar disappear.
    hit(1000);
    Wait(0.2f);
    EXPECT_EQ(armour.BodyArmor.Current, 0);
    EXPECT_FALSE(IsShown("BodyArmor")) << "with none left the bar goes";
}

// Claims offers until three different kinds have been seen, and checks that a claim changes the
// balance of its own kind and leaves the other three alone.
TEST_F(Rewards, TheInGameOfferComesAfterItsTimeAndEachClaimPaysItsThingOnce) {
    // As a remote value that an earlier session fetched.
    Start({.Arrange = [this] {
        // The doubled braces are how the formatter writes literal ones, so the file reads
        // {"fullads_enable": 0, "time_RewardItem": 5}.
        engine::WriteFile(data_ / "remote.json",
                          fmt::format(R"({{"fullads_enable": 0, "time_RewardItem": {}}})", kOfferSeconds));
        // The same interval is stored as a preference, which gives the session the short wait
        // along with the file.
        engine::Preferences::SetInt("time_RewardItem", kOfferSeconds);
        engine::ServiceSettings::Current().Ads.RewardedSeconds = 1;
    }});
    GetRewardInGame& offers = The<GetRewardInGame>();
    std::set<game::Reward> claimed;
    // Kinds may repeat, so there are more rounds than kinds wanted: the loop ends at three
    // different ones or after twelve rounds.
    for (int round = 0; round < 12 && claimed.size() < 3; ++round) {
        ASSERT_TRUE(WaitUntil([] { return IsShown("RewardOffer"); }, kOfferSeconds + 1.0f));
        if (round == 0) ShootInBothLanguages("rewards-offer");
        // Read before the claim, so that the expectations below speak of the offer that was on the
        // screen.
        const game::Reward kind = offers.Offered();
        // Taken afresh in this round, so the differences cover this claim and not the earlier
        // ones.
        const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
        const int vests = VestsOwnedOrWorn(), kits = ShopManager::OwnedCount(Kit());
        Tap("RewardOffer/Claim");
        ASSERT_NO_FATAL_FAILURE(WatchVideo());
        EXPECT_FALSE(IsShown("RewardOffer"));
        // All four balances are compared whatever the kind. A gem offer, for example, must add
        // kGems gems and exactly 0 money, vests and kits.
        EXPECT_EQ(PlayerInfoManager::Money() - money, kind == Reward::Money ? GetRewardInGame::kMoney : 0);
        EXPECT_EQ(PlayerInfoManager::Gems() - gems, kind == Reward::Gem ? GetRewardInGame::kGems : 0);
        EXPECT_EQ(VestsOwnedOrWorn() - vests, kind == Reward::Armor ? 1 : 0);
        EXPECT_EQ(ShopManager::OwnedCount(Kit()) - kits, kind == Reward::HP ? 1 : 0);
        claimed.insert(kind);
    }
    // Twelve rounds may also run out before three kinds turn up, and this is where that shows.
    EXPECT_GE(claimed.size(), 3u);
}

// Opens the offer several times before the video is asked for, since handlers piling up with the
// openings would make one click ask for several videos.
TEST_F(Rewards, TheOutOfStaminaOfferRefillsForAWatchedVideoOnlyAndAsksForOneVideoAClick) {
    Begin();
    CharacterStat& stamina = Hero().stats.stamina;
    // Emptied directly, so that the refill is easy to tell from what the hero regains by himself.
    stamina.Current = 0;
    Tap("OpenStamina");
    Tap("OutOfStamina/Card/Later");
    Tap("OpenStamina");
    ASSERT_TRUE(IsShown("OutOfStamina/Card/GetIt"));
    EXPECT_EQ(Time::Scale(), 0);
    Screenshot("rewards-stamina-En");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    // The page is closed and opened again after the change of language, and the message is read
    // from this new opening.
    Tap("OutOfStamina/Card/Later");
    Tap("OpenStamina");
    EXPECT_THAT(TextOf("OutOfStamina/Card/Message"), testing::StartsWith("Не хватает выносливости,\n"));
    Screenshot("rewards-stamina-Ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);

    Tap("OutOfStamina/Card/GetIt");
    ASSERT_NO_FATAL_FAILURE(CloseVideoEarly());
    // Compared with half and not with zero, which leaves room for stamina the body regains by
    // itself.
    EXPECT_LT(stamina.Current, stamina.Max / 2);
    ASSERT_TRUE(IsShown("OutOfStamina/Card/GetIt"));

    // The page stays open after a video closed early, so the same button can be tried again
    // without opening it anew.
    Tap("OutOfStamina/Card/GetIt");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(stamina.Current, stamina.Max);
    EXPECT_FALSE(IsShown("OutOfStamina"));
    // Gives a surplus request a second to bring up its video; a game still uncovered after that
    // means there was none.
    Wait(1);
    EXPECT_FALSE(engine::Ads::CoversGame()) << "two openings still make one click ask for one video";
}

// With no advert to fill the request, a claim must end in a toast and leave the offer on the
// screen.
TEST_F(Rewards, WithNoVideoToShowTheOffersSaySoAndPayNothing) {
    Begin(AdOutcome::NoFill);
    Tap("OpenStamina");
    Tap("OutOfStamina/Card/GetIt");
    EXPECT_EQ(engine::Toast::Current(), "No internet connection!");
    Screenshot("rewards-no-video");
    EXPECT_TRUE(IsShown("OutOfStamina/Card/GetIt"));
}

// Climbs the whole ladder once and one step beyond, then takes the video reward and doubles it.
TEST_F(Rewards, TheFreeGemsLadderPaysMoreEachStepAndTheVideoClaimOffersToDouble) {
    ASSERT_NO_FATAL_FAILURE(BeginFromTheStart());
    Tap("OpenFreeGems");
    ShootInBothLanguages("rewards-free-gems");
    int gems = PlayerInfoManager::Gems();
    // The last 25 shows the ladder starting again after 50. The amount also names the button, as
    // in "Take25", so a step out of order fails at the tap.
    for (const int step : {25, 30, 35, 45, 50, 25}) {
        Tap("FreeGemsPage/Card/Take" + std::to_string(step));
        EXPECT_EQ(PlayerInfoManager::Gems() - gems, step);
        // Moves the baseline up, so the next step is measured alone.
        gems = PlayerInfoManager::Gems();
    }

    Tap("FreeGemsPage/Card/Video");
    ASSERT_NO_FATAL_FAILURE(CloseVideoEarly());
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);
    Tap("FreeGemsPage/Card/Video");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    // The baseline stays where it was from here on, so the last check adds both payments: 25 for
    // the video and 50 for the doubling, 75 in all.
    EXPECT_EQ(PlayerInfoManager::Gems() - gems, 25);
    ASSERT_TRUE(IsShown("RewardPanel/Card/Buttons/Double"));
    EXPECT_EQ(TextOf("RewardPanel/Card/Value"), "X25");
    ShootInBothLanguages("rewards-panel");
    Tap("RewardPanel/Card/Buttons/Double");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(PlayerInfoManager::Gems() - gems, 25 + 50);
    EXPECT_FALSE(IsShown("RewardPanel"));
}

// Tries the same button twice, with the video closed early and then watched, and expects one point
// from the second alone.
TEST_F(Rewards, TheUpgradePageSellsAPointForAWatchedVideo) {
    Begin();
    Tap("MenuButtons/Pause");
    Tap("PausePage/Upgrades");
    Wait(0.3f);
    const int points = PlayerInfoManager::UpgradePoints();
    Tap("UpgradePage/Card/PointForVideo");
    ASSERT_NO_FATAL_FAILURE(CloseVideoEarly());
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), points);
    Tap("UpgradePage/Card/PointForVideo");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), points + 1);
    ShootInBothLanguages("rewards-upgrade-point");
}

// Claims on two dates running, and opens the page by two routes, since the claim has to lead back
// to wherever it was opened from.
TEST_F(Rewards, TheDailyRewardPaysTodayPlainAndDoubledAndTheNextDateOffersTheNextDay) {
    // A fixed date makes the day index predictable, and midday keeps the clock well away from a
    // change of day while the test runs.
    const engine::DateTime today = engine::DateTime::From({2025, 6, 1, 12});
    Begin(AdOutcome::Ready, today);
    Tap("MenuButtons/Pause");
    Tap("PausePage/Daily");
    ASSERT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 3));
    Wait(2.5f);  // the days come in one after another
    ShootInBothLanguages("rewards-daily");
    DailyBonusesManager& daily = FindObject("DailyPage")->Get<DailyBonusesManager>();
    // The index counts from zero, so 0 is the first day.
    EXPECT_EQ(daily.TodayBonusIndex(), 0);

    const int money = PlayerInfoManager::Money();
    Tap("DailyPage/Card/Claim");
    EXPECT_EQ(PlayerInfoManager::Money() - money, 100);
    ASSERT_TRUE(IsShown("RewardPanel/Card/Buttons/Accept"));
    EXPECT_EQ(TextOf("RewardPanel/Card/Value"), "X100");
    // The plain claim brings a panel without the doubling button.
    EXPECT_FALSE(IsShown("RewardPanel/Card/Buttons/Double"));
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_TRUE(IsShown("PausePage/Daily")) << "the claim leads back to the pause page";
    EXPECT_EQ(Time::Scale(), 0) << "and play still rests under it";

    Tap("PausePage/Daily");
    ASSERT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/ClaimX2"); }, 3));
    Tap("DailyPage/Card/ClaimX2");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    // Measured from the balance before the plain claim: 100 from that one and 2 * 100 from the
    // doubled one make 300.
    EXPECT_EQ(PlayerInfoManager::Money() - money, 300);
    Tap("RewardPanel/Card/Buttons/Accept");

    // Starts again 86400 seconds later, the same hour of the next day. Progress has to survive the
    // restart for the index to become 1.
    Begin(AdOutcome::Ready, today.PlusSeconds(24 * 3600));
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Tap("TopBar/DailyReward");
    ASSERT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 3));
    Wait(2.5f);
    // Looked up anew after the restart instead of going on with the earlier reference.
    DailyBonusesManager& nextDay = FindObject("DailyPage")->Get<DailyBonusesManager>();
    EXPECT_EQ(nextDay.TodayBonusIndex(), 1);
    const auto days = nextDay.m_ButtonBonusContainer->Children();
    // Fatal, because the lines below index into the list up to 4.
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0]->Get<DailyBonusUIButton>().State(), TypeDailyBonusDay::oldDay);
    EXPECT_EQ(days[1]->Get<DailyBonusUIButton>().State(), TypeDailyBonusDay::currentDay);

    // Touched by reference, as the day buttons are told apart by position and not by name. The tap
    // fills the information rows for that day.
    TapOn(*days[4]);
    const auto rows = nextDay.m_InfoRewardContainer->Children();
    ASSERT_EQ(rows.size(), 2u) << "the fifth day pays money and a health kit";
    EXPECT_EQ(rows[0]->Get<BonusInfoPrimitive>().m_Label->Text, "500");
    // Position 4 carries the number 5, as the list counts from zero and the player from one.
    EXPECT_EQ(days[4]->Get<DailyBonusUIButton>().txtDay->Text, "ДЕНЬ 5");
    EXPECT_EQ(days[4]->Get<DailyBonusUIButton>().m_TextReward->Text, "500 + АПТЕЧКА");
    Screenshot("rewards-daily-next-Ru");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    // Back on the current day, the rows must be replaced and not added to: the count goes from 2
    // to 1.
    TapOn(*days[1]);
    EXPECT_EQ(nextDay.m_InfoRewardContainer->Children().size(), 1u);
    const int gems = PlayerInfoManager::Gems();
    Tap("DailyPage/Card/Claim");
    EXPECT_EQ(PlayerInfoManager::Gems() - gems, 10);
    ASSERT_TRUE(IsShown("RewardPanel/Card/Buttons/Accept"));
    EXPECT_EQ(Time::Scale(), 0) << "play rests under the reward";
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_TRUE(IsShown("MenuButtons/Pause")) << "opened from the HUD's bar, the claim leads back to play";
    EXPECT_EQ(Time::Scale(), 1);
}

// Spins once for real after a refused try, then checks that the prize, the panel, the balances and
// the angle of the wheel agree.
TEST_F(Rewards, TheLuckyWheelTurnsAfterAVideoSlowsStopsAndPaysItsSector) {
    Begin();
    Tap("OpenSpin");
    ShootInBothLanguages("rewards-spin");
    SpinManager& spin = FindObject("SpinPage")->Get<SpinManager>();
    Tap("SpinPage/Card/VideoSpin");
    ASSERT_NO_FATAL_FAILURE(CloseVideoEarly());
    // Both flags must be as before a spin, or the second tap below could not start one.
    EXPECT_TRUE(spin.canClick) << "a spin refused by the video never starts";
    EXPECT_FALSE(spin.click);

    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    const int vests = VestsOwnedOrWorn(), kits = ShopManager::OwnedCount(Kit());
    Tap("SpinPage/Card/VideoSpin");
    // The spin starts some time after the tap, since the video has to run first.
    ASSERT_TRUE(WaitUntil([&] { return spin.click; }, 5));
    Wait(0.5f);
    Screenshot("rewards-spinning");
    ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 8));
    Wait(0.3f);
    ShootInBothLanguages("rewards-spin-prize");
    const DataReward prize = spin.LastReward();
    EXPECT_EQ(TextOf("RewardPanel/Card/Value"), "X" + std::to_string(prize.valueReward));
    EXPECT_TRUE(IsShown("RewardPanel/Card/Buttons/SpinAgain"));
    // Money and gems pay the prize's value, while armour and kits are expected to grow by one. The
    // kinds that were not won must stay at 0.
    EXPECT_EQ(PlayerInfoManager::Money() - money, prize.rewardType == RewardType::money ? prize.valueReward : 0);
    EXPECT_EQ(PlayerInfoManager::Gems() - gems, prize.rewardType == RewardType::gem ? prize.valueReward : 0);
    EXPECT_EQ(VestsOwnedOrWorn() - vests, prize.rewardType == RewardType::armor ? 1 : 0);
    EXPECT_EQ(ShopManager::OwnedCount(Kit()) - kits, prize.rewardType == RewardType::hp ? 1 : 0);
    // Brings the angle below zero by taking off a full turn: a wheel resting at 315 degrees gives
    // 315 - 360 = -45, the form handed to the prize lookup.
    const int stop = engine::RoundToInt(spin.Wheel->LocalRotation().EulerAngles().z) - 360;
    // The lookup is asked with its flag both ways, and a match with either answer is enough.
    EXPECT_TRUE(SpinManager::PrizeAt(stop, true) == prize || SpinManager::PrizeAt(stop, false) == prize)
        << "the wheel stops on the sector that pays, at " << stop;

    // Accepting closes the panel and the wheel's page together, and time runs again.
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_FALSE(IsShown("SpinPage"));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
