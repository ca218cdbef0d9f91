// A new player's route to everything the city has: from an empty data folder, with keys, the mouse and touch alone.
// The first route plays the first start and the tutorial; the others go on from where it left the saves, and each
// replays it first when it runs alone.

#include <filesystem>
#include <map>
#include <memory>

#include "engine/input/key_bindings.h"
#include "engine/render/camera.h"
#include "engine/services/ads.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_search.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/npc/status/base_status_npc.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/hud/qwest_panel_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/tutorial_names.h"
#include "game/quests/waves/wave_manager.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/ui/spin/spin_manager.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"
#include "sample/bosses/missions.h"
#include "sample/bosses/waves.h"
#include "sample/places/club.h"
#include "sample/places/metro.h"
#include "sample/quests/quest_list.h"
#include "sample/tutorial/tutorial_places.h"
#include "sample/vehicles/aircraft.h"
#include "sample/vehicles/two_wheelers.h"
#include "tests/support/route_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace names = tutorial_names;
namespace deck = sample::tutorial;

constexpr float kStepSeconds = 10;  ///< for the tutorial to move on to its next step
constexpr float kFightSeconds = 25;
constexpr float kKeepAway = 10;  ///< metres from a foe, inside which the hero backs off while firing
constexpr float kHurt = 0.45f;   ///< the share of health at which the hero uses a health kit
constexpr int kFightRounds = 30;
constexpr float kRoundSeconds = 4;  ///< of fire between two looks at the hero's health
constexpr float kRaceLegSeconds = 60;
constexpr float kOpenGround = 250;  ///< metres that a player crosses straight to a vehicle, off the pavements
constexpr float kInSight = 15;      ///< metres from a parking place at which what waits there shows
constexpr float kParkedWithin = 4;  ///< metres from its parking place to a vehicle that waits there

/// A data folder as a route left it, for the routes that go on from there: the end of the tutorial, and the reward
/// of the errand that starts beside the start, which pays for the shop.
enum class SavedPoint { AfterTheTutorial, AfterAnErrand };

class NewPlayer : public RoutePlay {
protected:
    void Launch() { Start(AsInstalled()); }

    /// Puts the saves of that point into this test's data folder, playing the route to it first if no test of this
    /// run has yet, and starts the game again from there as a returning player does.
    void ResumeFrom(SavedPoint point) {
        auto& kept = Kept();
        if (!kept.contains(point)) {
            ASSERT_NO_FATAL_FAILURE(PlayTo(point));
            Quit();
            auto copy = std::make_unique<TempFolder>();
            std::filesystem::copy(data_.Path(), copy->Path(), std::filesystem::copy_options::recursive);
            kept[point] = std::move(copy);
        } else {
            std::filesystem::copy(
                kept.at(point)->Path(), data_.Path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        ASSERT_NO_FATAL_FAILURE(LaunchIntoTheCity());
    }

    void PlayTo(SavedPoint point) {
        switch (point) {
            case SavedPoint::AfterTheTutorial: return PlayTheFirstStartAndTheTutorial();
            case SavedPoint::AfterAnErrand:
                ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
                return PlayTheErrand();
        }
    }

    /// From the first scene through the menu into play, with Enter, closing whatever greets the player.
    void LaunchIntoTheCity() {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }, 30)) << "the menu never came";
        ASSERT_NO_FATAL_FAILURE(CloseGreetings());
        Press(Key::Return);
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 30)) << "play never began";
        Wait(1);
        ASSERT_NO_FATAL_FAILURE(CloseGreetings());
    }

    /// Backs out of the pop-ups that a start may show, with Escape.
    void CloseGreetings() {
        for (int tries = 0; tries < 5 && Greeting(); ++tries) {
            Screenshot(fmt::format("new-player-greeting-{}", tries));
            Press(Key::Escape);
            Wait(0.5f);
        }
        ASSERT_FALSE(Greeting()) << "a pop-up stays";
    }
    static bool Greeting() {
        const bool news = IsShown("News/Card") && FindObject("News")->Get<FadeGroup>().Alpha > 0;
        return news || IsShown("RatePage/Card") || IsShown("RatePrompt/PopUp") || IsShown("PrivacyConfirmation/Card") ||
               IsShown("DailyPage/Card");
    }

    /// Waits for an interstitial that covers the game to end, as a player does.
    void SitThroughAds() {
        if (!engine::Ads::CoversGame()) return;
        Screenshot("new-player-ad");
        ASSERT_TRUE(WaitUntil([] { return !engine::Ads::CoversGame(); }, 8)) << "the ad never ended";
        Wait(0.3f);
    }

    /// The key whose badge the control wears, as the controls list names it.
    static Key KeyOf(const std::string& control) {
        Key found = Key::None;
        size_t matched = 0;
        for (const ControlBinding& binding : KeyBindings::Current()->Controls) {
            if (binding.While != Key::None) continue;
            const bool same = control == binding.Control || control.starts_with(binding.Control + "/") ||
                              binding.Control.starts_with(control + "/");
            if (same && binding.Control.size() > matched) {
                found = binding.Press;
                matched = binding.Control.size();
            }
        }
        return found;
    }

    void PlayTheTutorialStep(const std::string& step) {
        ASSERT_TRUE(WaitUntil([&] { return Step() == step; }, kStepSeconds)) << "at " << Step() << " for " << step;
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(SitThroughAds());
        Screenshot("new-player-tutorial-" + step);
        if (step == names::kClickJoyStick || step == names::kClickIncreaseSpeed) {
            // The stick and the throttle are the forward key's.
            Press(Key::W, 1);
        } else if (step == names::kAttackGangster) {
            KeyDown(Key::F);
            const bool won = WaitUntil([&] { return Step() != step; }, kFightSeconds);
            KeyUp(Key::F);
            ASSERT_TRUE(won) << "the gangster still stands";
        } else if (step == names::kGetACar) {
            ASSERT_TRUE(WalkTo(deck::kCar.Position + Vec3{-2.2f, 0, 0}, 0.8f)) << "the car is out of reach";
            ASSERT_TRUE(GetIn()) << "no way into the tutorial's car";
        } else if (step == names::kDriveToFinishedTutorial) {
            ASSERT_TRUE(DriveTo(deck::kFinish, deck::kFinishRadius, 20, 30) || Tutorial().finishedTutorial);
            return;
        } else {
            const std::string lit = LitControl();
            ASSERT_FALSE(lit.empty()) << "nothing is lit at " << step;
            const Key key = KeyOf(lit);
            ASSERT_NE(key, Key::None) << lit << " has no key";
            Press(key);
        }
        ASSERT_TRUE(WaitUntil([&] { return Step() != step; }, kStepSeconds)) << step << " did not move on";
    }

    /// Consent, the device's measuring, the privacy card and the menu, with Enter; then every step of the tutorial on
    /// the keys, and the daily reward that the city greets a first day with.
    void PlayTheFirstStartAndTheTutorial() {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return IsShown("Consent/Accept"); }, 5));
        Screenshot("new-player-consent");
        Press(Key::Return);
        // A device that scores below the lowest level, as a loaded machine or an emulator can, is offered to play
        // anyway.
        ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play") || IsShown("Result/Card/PlayAnyway"); }, 30))
            << "the menu never came";
        if (IsShown("Result/Card/PlayAnyway")) Tap("Result/Card/PlayAnyway");
        ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }, 5)) << "the menu never came";
        Wait(1);
        ASSERT_TRUE(WaitUntil([] { return IsShown("PrivacyConfirmation/Card/Confirm"); }, 3)) << "no privacy card";
        Screenshot("new-player-privacy");
        Press(Key::Return);
        ASSERT_TRUE(WaitUntil([] { return !IsShown("PrivacyConfirmation"); }, 5)) << "Enter left the privacy card";
        ASSERT_NO_FATAL_FAILURE(CloseGreetings());
        ASSERT_TRUE(IsShown("Menu/Play"));
        Press(Key::Return);
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 30)) << "play never began";
        for (const char* step : kTutorialSteps) ASSERT_NO_FATAL_FAILURE(PlayTheTutorialStep(step));
        ASSERT_TRUE(WaitUntil([] { return Tutorial().finishedTutorial; }, 15));
        ASSERT_TRUE(WaitUntil([] { return IsShown("DailyPage/Card/Claim"); }, 20)) << "no daily reward";
        Wait(2.5f);
        Screenshot("new-player-daily");
        const int money = PlayerInfoManager::Money();
        Tap("DailyPage/Card/Claim");
        ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 3));
        EXPECT_GT(PlayerInfoManager::Money(), money);
        Tap("RewardPanel/Card/Buttons/Accept");
        Wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(CloseGreetings());
        if (IsShown("PausePage/Resume")) Press(Key::Escape);
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 5));
    }

    static constexpr const char* kTutorialSteps[] = {names::kClickJoyStick,      names::kClickSelectTypeAttack,
                                                     names::kClickSelectGun,     names::kClickAim,
                                                     names::kAttackGangster,     names::kGetACar,
                                                     names::kClickIncreaseSpeed, names::kDriveToFinishedTutorial};

    /// Opens the pause page with Escape and a page of it with a tap.
    void OpenFromThePause(std::string_view page) {
        Press(Key::Escape);
        ASSERT_TRUE(WaitUntil([] { return IsShown("PausePage/Resume"); }, 2));
        Tap(fmt::format("PausePage/{}", page));
        Wait(0.3f);
    }
    /// Escape, as often as it takes to be back in play.
    void BackToPlay() {
        constexpr int kMostPages = 4;
        for (int page = 0; page < kMostPages && !IsShown("MenuButtons/Pause"); ++page) {
            Press(Key::Escape);
            Wait(0.3f);
        }
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 2)) << "play never came back";
    }

    /// Lifts a finger at once where it was put down.
    void TapAt(Vec2 pixels) {
        Touch(0, pixels);
        Wait(0.05f);
        Lift(0);
        Wait(0.05f);
    }

    /// Where a place of the city shows on a view of the map that is open, such as the full map's or the metro's.
    static Vec2 OnTheMap(std::string_view viewPath, Vec3 place) {
        const MiniMap& map = *MiniMap::Instance();
        const Vec2 fromMiddle = place.XZ() - map.Host().Position().XZ();
        const Rect view = ScreenRectOf(viewPath);
        const Vec2 pixelsPerMetre = view.Size() / (2 * map.MiniMapCamera->OrthographicSize);
        return view.Center() + Vec2{fromMiddle.x * pixelsPerMetre.x, fromMiddle.y * pixelsPerMetre.y};
    }

    /// Taps the place on the full map, from the pause page, and goes back to play with a point set there.
    void SetAPointOnTheMap(Vec3 place) {
        ASSERT_NO_FATAL_FAILURE(OpenFromThePause("Map"));
        ASSERT_TRUE(WaitUntil([] { return IsShown("FullMap/View"); }, 2));
        TapAt(OnTheMap("FullMap/View", place));
        ASSERT_TRUE(MiniMap::Instance()->UserMark->IsActive()) << "the tap set no point";
        Tap("FullMap/SetPoint");
        Wait(0.3f);
        Screenshot("new-player-map-point");
        ASSERT_NO_FATAL_FAILURE(BackToPlay());
    }

    /// The points of the route that the GPS draws to the player's point, from here to there.
    static std::vector<Vec3> GpsRoute() {
        const GPSLine& line = GPSManager::Instance()->userMarkLine;
        if (!line.Enabled || !line.PathArray) return {};
        std::vector<Vec3> way(line.PathArray->rbegin(), line.PathArray->rend());
        return way;
    }

    /// Walks into the zone of a game of chance, and opens its game from the button that shows there.
    void OpenTheGameOfChance(const std::string& zone) {
        const Vec3 place = FindObject("GambleZones/" + zone)->Position();
        ASSERT_TRUE(WalkTo(place, 0.6f)) << zone << " is out of reach";
        ASSERT_TRUE(WaitUntil([&] { return IsShown("GambleButtons/" + zone); }, 3)) << zone;
        Tap("GambleButtons/" + zone);
        ASSERT_TRUE(WaitUntil([&] { return IsShown(zone + "Page"); }, 2)) << zone;
    }

    /// Holds the trigger and keeps the crosshair on the mark with the mouse, as a player aims, until the condition
    /// holds; the aim point comes from the reader, or none while there is nothing to aim at.
    bool FireAtUntil(const std::function<std::optional<Vec3>()>& aim, const std::function<bool()>& condition,
                     float seconds) {
        KeyDown(Key::MouseRight);
        KeyDown(Key::F);
        const bool held = WaitUntil(
            [&] {
                const std::optional<Vec3> point = aim();
                // Too close, the camera looks past the mark and its blows land: the hero steps back.
                const bool close = point && Distance(*point, HeroAt()) < kKeepAway;
                close ? KeyDown(Key::S) : KeyUp(Key::S);
                if (point) {
                    const Vec2 miss = Camera::Main()->WorldToScreen(*point).XY() -
                                      TargetManager::Instance()->CurrCrosshairPosition().XY();
                    MoveMouse(miss * 0.1f);
                }
                return condition();
            },
            seconds);
        KeyUp(Key::S);
        KeyUp(Key::F);
        KeyUp(Key::MouseRight);
        return held;
    }

    /// Taps through the dialog on screen until it closes.
    [[nodiscard]] bool ReadDialog() {
        constexpr int kMostTaps = 12;
        for (int tap = 0; tap < kMostTaps && IsShown("DialogPanel/Card"); ++tap) {
            if (!WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 4)) return false;
            Tap("DialogPanel/Card/Continue");
            Wait(0.2f);
        }
        return WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2);
    }

    static Qwest& Quest(std::string_view name) {
        for (const auto& quest : GameEventManager::instance->allQwests) {
            if (quest->Name == name) return *quest;
        }
        throw Error("no quest {}", name);
    }
    static bool Active(std::string_view name) { return GameEventManager::instance->IsActive(Quest(name)); }
    /// Where the quest under way leads the player now.
    static std::optional<Vec3> QuestTarget(std::string_view name) {
        const Ref<Object> target = Quest(name).GetQwestTarget();
        if (!target) return std::nullopt;
        return target->Position();
    }

    /// Walks up to the vehicle standing nearest the place, to the side where its door is, and takes its seat.
    bool BoardTheVehicleAt(Vec3 place, Vec3 door) {
        const auto parked = [&] {
            const Ref<DrivableVehicle> nearest = Nearest<DrivableVehicle>(place);
            return nearest && Distance(nearest->Host().Position(), place) < kParkedWithin ? nearest : nullptr;
        };
        // What is parked far off is there to be seen once the player comes near.
        if (!parked() &&
            !(Across(place, HeroAt()) < kOpenGround ? WalkTo(place, kInSight, 90) : WalkThere(place, kInSight)))
            return false;
        const Ref<DrivableVehicle> vehicle = parked();
        if (!vehicle) {
            ADD_FAILURE() << "nothing stands at " << place.x << ", " << place.z;
            return false;
        }
        // Straight there across open ground, or along the pavements from further off.
        const Vec3 near = vehicle->Host().PointToWorld(door * 3);
        if (!(Across(near, HeroAt()) < kOpenGround ? WalkTo(near, kWalkArrival, 90) : WalkThere(near))) return false;
        if (!WalkTo(vehicle->Host().PointToWorld(door), 0.5f, 10)) return false;
        return GetIn();
    }

    /// From the start, on foot to the car at the kerb, and in it.
    void TakeTheKerbsideCar() {
        const Ref<DrivableVehicle> parked = Nearest<DrivableVehicle>(sample::places::KerbsideParking(0).Position);
        ASSERT_TRUE(parked);
        ASSERT_TRUE(WalkTo(parked->Host().Position() + parked->Host().Right() * 2.1f, 0.5f));
        ASSERT_TRUE(GetIn()) << "no way into the car at the kerb";
    }

    /// Walks into the errand beside the start, reads its brief and takes the parcel to the tower, for its reward.
    void PlayTheErrand() {
        ASSERT_NO_FATAL_FAILURE(TakeTheQuest(sample::quests::kErrand, sample::quests::kErrandStart));
        ASSERT_NO_FATAL_FAILURE(FollowTheQuestToItsReward(sample::quests::kErrand));
    }

    /// Walks into the start of the quest, and reads its brief if it has one.
    void TakeTheQuest(std::string_view quest, Vec3 start) {
        ASSERT_TRUE(WalkThere(start, 0.5f, [&] { return Active(quest); })) << quest;
        ASSERT_TRUE(WaitUntil([&] { return Active(quest); }, 3)) << quest << " never started";
        if (WaitUntil([] { return IsShown("DialogPanel/Card"); }, 1)) {
            ASSERT_TRUE(ReadDialog());
        }
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 3));
    }

    /// Walks where the quest leads, point after point, until it pays.
    void FollowTheQuestToItsReward(std::string_view quest) {
        const int money = PlayerInfoManager::Money();
        while (Active(quest)) {
            const std::optional<Vec3> goal = QuestTarget(quest);
            ASSERT_TRUE(goal) << quest << " leads nowhere";
            const auto passed = [&] { return !Active(quest) || QuestTarget(quest) != goal; };
            ASSERT_TRUE(WalkThere(*goal, 0.5f, passed)) << "the way to " << quest << "'s point is blocked";
        }
        ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 5)) << "no reward";
        ShootInBothLanguages("new-player-quest-reward");
        EXPECT_EQ(PlayerInfoManager::Money() - money, sample::quests::kQuestMoney);
        Tap("QuestComplete/Panel/Card/Buttons/Continue");
        ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 3));
    }

    /// Uses a health kit with its key, buying one in the shop that the key opens when none is left.
    void HealWithAKit() {
        const float before = Hero().Health.Current;
        Press(Key::H);
        Wait(0.3f);
        ASSERT_NO_FATAL_FAILURE(SitThroughAds());
        if (IsShown("ShopPage/Card/Buy")) {
            Screenshot("new-player-kit-shop");
            const int money = PlayerInfoManager::Money();
            Tap("ShopPage/Card/Buy");
            ASSERT_LT(PlayerInfoManager::Money(), money) << "no money for a kit";
            ASSERT_NO_FATAL_FAILURE(BackToPlay());
            Press(Key::H);
        }
        EXPECT_GT(Hero().Health.Current, before) << "the kit did not heal";
    }

    /// Slides an aircraft's throttle open with a finger and lets the plane take it in.
    void OpenTheThrottle() {
        SlideTheThrottleOpen();
        Wait(0.1f);
    }

    /// Opens the weapon page with Q and takes the gun in the last slot that holds one with its digit key, as a
    /// player arms for a fight.
    void TakeTheBestGun() {
        const auto& slots = Hero().WeaponController()->WeaponSet.Slots;
        int best = -1;
        for (int slot = 0; slot < Count(slots); ++slot) {
            const WeaponSlot& each = engine::At(slots, slot);
            if (each.WeaponPrefab && each.WeaponSlotType != WeaponSlotTypes::Melee) best = slot;
        }
        ASSERT_GE(best, 0) << "no gun to take";
        Press(Key::Q);
        ASSERT_TRUE(WaitUntil([] { return IsShown("Weapons/Card"); }, 2)) << "no weapon page";
        ASSERT_NO_FATAL_FAILURE(SitThroughAds());
        Press(Key{static_cast<int>(Key::Digit0) + (best + 1) % 10});
        ASSERT_TRUE(WaitUntil([] { return !IsShown("Weapons/Card"); }, 3));
        ASSERT_NO_FATAL_FAILURE(SitThroughAds());
        Wait(0.5f);
    }

private:
    static std::map<SavedPoint, std::unique_ptr<TempFolder>>& Kept() {
        static std::map<SavedPoint, std::unique_ptr<TempFolder>> kept;
        return kept;
    }
};

TEST_F(NewPlayer, PlaysTheFirstStartAndTheTutorialOnTheKeys) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    EXPECT_TRUE(Tutorial().finishedTutorial);
    Screenshot("new-player-city");
}

TEST_F(NewPlayer, WalksIntoTheCasinoCornerAndPlaysTheSlotsAndPoker) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    const int money = PlayerInfoManager::Money();
    ASSERT_GE(money, 20) << "too poor for two bets";

    ASSERT_NO_FATAL_FAILURE(OpenTheGameOfChance("Slots"));
    Tap("SlotsPage/BetStep");
    Tap("SlotsPage/Spin");
    EXPECT_EQ(PlayerInfoManager::Money(), money - 10);
    ASSERT_TRUE(WaitUntil([] { return IsShown("SlotsPage/Result"); }, 8)) << "the reels never stopped";
    ShootInBothLanguages("new-player-slots");
    Tap("SlotsPage/Back");
    Press(Key::S, 1);

    const int beforePoker = PlayerInfoManager::Money();
    ASSERT_NO_FATAL_FAILURE(OpenTheGameOfChance("Poker"));
    Tap("PokerPage/BetStep");
    Tap("PokerPage/Spin");
    EXPECT_EQ(PlayerInfoManager::Money(), beforePoker - 10);
    ASSERT_TRUE(WaitUntil([] { return !IsShown("PokerPage/Table/Card0/Back"); }, 3)) << "the cards stay face down";
    Tap("PokerPage/Table/Card0");
    Tap("PokerPage/Table/Card1");
    Tap("PokerPage/Spin");
    ASSERT_TRUE(WaitUntil([] { return IsShown("PokerPage/Result"); }, 4)) << "the draw never ended";
    ShootInBothLanguages("new-player-poker");
    Tap("PokerPage/Back");
    EXPECT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }, 2));
}

TEST_F(NewPlayer, TurnsTheLuckyWheelForAVideo) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    ASSERT_TRUE(WaitUntil([] { return IsShown("OpenSpin"); }, 5)) << "no wheel on the HUD";
    Tap("OpenSpin");
    ASSERT_TRUE(WaitUntil([] { return IsShown("SpinPage/Card/VideoSpin"); }, 2));
    ShootInBothLanguages("new-player-wheel");
    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    Tap("SpinPage/Card/VideoSpin");
    ASSERT_NO_FATAL_FAILURE(WatchVideo());
    ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 10)) << "the wheel never stopped";
    ShootInBothLanguages("new-player-wheel-prize");
    const DataReward prize = FindObject("SpinPage")->Get<SpinManager>().LastReward();
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_EQ(PlayerInfoManager::Money() - money, prize.rewardType == RewardType::money ? prize.valueReward : 0);
    EXPECT_EQ(PlayerInfoManager::Gems() - gems, prize.rewardType == RewardType::gem ? prize.valueReward : 0);
    ASSERT_NO_FATAL_FAILURE(BackToPlay());
}

TEST_F(NewPlayer, WalksUpToAParkedCarFromThePavementAndFromTheRoadDrivesItAndGetsOut) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    const Ref<DrivableVehicle> parked = Nearest<DrivableVehicle>(sample::places::KerbsideParking(0).Position);
    ASSERT_TRUE(parked);
    const Vec3 car = parked->Host().Position();
    // Beside its right side, on the pavement.
    ASSERT_TRUE(WalkTo(car + parked->Host().Right() * 2.1f, 0.5f)) << "the pavement beside the car is out of reach";
    Screenshot("new-player-car-pavement");
    ASSERT_TRUE(GetIn()) << "no way in from the pavement";
    Screenshot("new-player-car-in");
    // Out of the parking lane into the traffic's, and up the avenue.
    const Vec3 ahead = car + parked->Host().Forward() * 40 - parked->Host().Right() * sample::street_plan::kLaneWidth;
    ASSERT_TRUE(DriveTo(ahead, 4, 20, 30)) << "the car went nowhere";
    ASSERT_TRUE(GetOut());
    Screenshot("new-player-car-out");

    // Round its nose onto the road, and up to its left side.
    ASSERT_TRUE(WalkTo(parked->Host().Position() + parked->Host().Forward() * 4 - parked->Host().Right() * 2.5f));
    ASSERT_TRUE(WalkTo(parked->Host().Position() - parked->Host().Right() * 2.1f, 0.5f))
        << "the road side is out of reach";
    ASSERT_TRUE(GetIn()) << "no way in from the road";
    Press(Key::W, 1);
    ASSERT_TRUE(GetOut());
}

TEST_F(NewPlayer, SetsAPointOnTheMapAndDrivesTheGpsRouteToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    const Ref<DrivableVehicle> parked = Nearest<DrivableVehicle>(sample::places::KerbsideParking(0).Position);
    ASSERT_TRUE(WalkTo(parked->Host().Position() + parked->Host().Right() * 2.1f, 0.5f));
    ASSERT_TRUE(GetIn());
    // Two blocks north-east, where a player might head for the tower.
    ASSERT_NO_FATAL_FAILURE(SetAPointOnTheMap(sample::street_plan::JunctionCentre(5, 2)));
    const std::vector<Vec3> way = GpsRoute();
    ASSERT_GE(way.size(), 2u) << "no route was drawn";
    Screenshot("new-player-gps");
    for (const Vec3 point : way) ASSERT_TRUE(DriveTo(point, 8, 40, 35)) << "lost on the way";
    EXPECT_TRUE(WaitUntil([] { return !MiniMap::Instance()->UserMark->IsActive(); }, 5)) << "the point stays";
    ASSERT_TRUE(GetOut());
}

TEST_F(NewPlayer, WalksToABossMissionAndFightsItToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterAnErrand));
    ASSERT_NO_FATAL_FAILURE(TakeTheBestGun());
    const sample::MissionPlace& mission = sample::kBruteMission;
    const auto offered = [] { return IsShown("MissionStart"); };
    ASSERT_TRUE(WalkThere(mission.Start.Ahead(-6), kWalkArrival, offered)) << "the way to the mission is blocked";
    ASSERT_TRUE(WalkTo(mission.Start.Position, 0.5f, 8, offered));
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionStart"); }, 3)) << "the start point offers nothing";
    ShootInBothLanguages("new-player-mission");
    Tap("StartMission");
    MissionManagerVariables& missions = *The<MissionManager>().m_Variables;
    ASSERT_TRUE(
        WaitUntil([&] { return IsShown("BossBar") && missions.Instance->State() == MissionState::Playing; }, 10));
    Screenshot("new-player-boss");
    const auto boss = [&]() -> std::optional<Vec3> {
        if (!missions.m_CurrentBoss) return std::nullopt;
        return missions.m_CurrentBoss->Host().FindChild("Head")->Position();
    };
    const auto won = [&] { return missions.m_CurrentBoss->m_HitEntity->IsDead(); };
    const auto hurt = [] { return Hero().Health.Current < Hero().Health.Max * kHurt; };
    for (int round = 0; round < kFightRounds && !won() && !Hero().Dead; ++round) {
        FireAtUntil(
            boss, [&] { return won() || Hero().Dead || hurt(); }, kRoundSeconds);
        if (hurt() && !Hero().Dead) {
            ASSERT_NO_FATAL_FAILURE(HealWithAKit());
        }
    }
    ASSERT_FALSE(Hero().Dead) << "the boss won";
    ASSERT_TRUE(won()) << "the boss still stands";
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionComplete"); }, 6));
    Screenshot("new-player-mission-complete");
    ASSERT_TRUE(WaitUntil([&] { return missions.Instance->MissionInactive(); }, 8));
    EXPECT_EQ(missions.m_CurrentMission->CompleteCount, 1);
}

TEST_F(NewPlayer, ChoosesAQuestInTheQuestListAndPlaysItToItsReward) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    namespace quests = sample::quests;
    // Two quests under way, the first of them the one that the arrow and the route lead to.
    ASSERT_NO_FATAL_FAILURE(TakeTheQuest(quests::kCarJob, quests::kCarJobStart));
    ASSERT_NO_FATAL_FAILURE(TakeTheQuest(quests::kErrand, quests::kErrandStart));
    GameEventManager& events = *GameEventManager::instance;

    ASSERT_NO_FATAL_FAILURE(OpenFromThePause("Quests"));
    const auto& records = The<QwestPanelManager>().Records();
    ASSERT_TRUE(WaitUntil([&] { return records.size() == 2; }, 2)) << "the list lacks a quest under way";
    Wait(0.3f);
    ShootInBothLanguages("new-player-quest-list");
    // Each row's title chooses its quest for the arrow and the route; the errand is chosen last.
    for (const char* name : {quests::kCarJob, quests::kErrand}) {
        const auto row = std::ranges::find_if(records, [&](const QwestPanelManager::QwestUIStruct& record) {
            return record.qwest == Ref<Qwest>(Quest(name));
        });
        ASSERT_NE(row, records.end()) << name;
        // The rows are alike down to their names, so the finger goes where this one shows.
        TapAt(row->QwestView->m_SelectButton->Host().Get<Widget>().ScreenRect().Center());
        EXPECT_EQ(events.MarkedQwest, Ref<Qwest>(Quest(name))) << "the row did not choose " << name;
    }
    ASSERT_NO_FATAL_FAILURE(BackToPlay());
    ASSERT_NO_FATAL_FAILURE(FollowTheQuestToItsReward(quests::kErrand));
}

TEST_F(NewPlayer, RunsTheTimedQuestAgainstTheClock) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    namespace quests = sample::quests;
    ASSERT_TRUE(WalkThere(quests::kRaceStart, 0.5f, [] { return Active(quests::kRace); }));
    ASSERT_TRUE(WaitUntil([] { return Active(quests::kRace); }, 3)) << "the race never started";
    ASSERT_TRUE(ReadDialog());
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestTimer/Time"); }, 3));
    Screenshot("new-player-race");
    // Sprinting straight for each point, across streets and lawns.
    KeyDown(Key::LeftShift);
    while (Active(quests::kRace)) {
        const std::optional<Vec3> next = QuestTarget(quests::kRace);
        ASSERT_TRUE(next) << "the race leads nowhere";
        const auto passed = [&] { return !Active(quests::kRace) || QuestTarget(quests::kRace) != next; };
        if (!WalkTo(*next, 0.5f, kRaceLegSeconds, passed)) break;
    }
    KeyUp(Key::LeftShift);
    EXPECT_FALSE(AnyLabelSays("failed")) << "the clock won";
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 5)) << "no reward";
    Screenshot("new-player-race-won");
    Tap("QuestComplete/Panel/Card/Buttons/Continue");
}

TEST_F(NewPlayer, BuysBodyArmourInTheShopAndPutsItOnAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterAnErrand));
    const GameItem& vest = *FindObject("Items")->FindInChildren<GameItemBodyArmor>();
    ASSERT_EQ(ShopManager::OwnedCount(vest), 0);
    // With no vest, its key opens the shop on the vests.
    Press(Key::B);
    ASSERT_TRUE(WaitUntil([] { return IsShown("ShopPage/Card/Buy"); }, 3)) << "no shop";
    ShootInBothLanguages("new-player-shop");
    const int money = PlayerInfoManager::Money();
    Tap("ShopPage/Card/Buy");
    EXPECT_LT(PlayerInfoManager::Money(), money) << "nothing was paid";
    ASSERT_EQ(ShopManager::OwnedCount(vest), 1);
    ASSERT_NO_FATAL_FAILURE(BackToPlay());
    Press(Key::B);
    EXPECT_EQ(ShopManager::OwnedCount(vest), 0) << "the vest was not put on";
    EXPECT_GT(BodyArmorManager::Instance()->BodyArmor.Current, 0);
    Screenshot("new-player-armour");
}

TEST_F(NewPlayer, DrivesToTheClubWalksInAndOutAndRidesTheMetro) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    ASSERT_NO_FATAL_FAILURE(TakeTheKerbsideCar());
    const sample::Spot& club = sample::places::kClubApproach;
    ASSERT_TRUE(DriveThere(club.Ahead(-14))) << "lost on the way to the club";
    ASSERT_TRUE(GetOut());
    ASSERT_TRUE(WalkTo(club.Ahead(-2), 1, 15));
    LocationsManager& locations = *LocationsManager::Instance();
    ASSERT_TRUE(WalkTo(club.Ahead(6), 0.3f, 6) || locations.playerIsInLocation);
    ASSERT_TRUE(WaitUntil([&] { return locations.playerIsInLocation && !locations.blackScreen->Host().IsActive(); }, 8))
        << "the door led nowhere";
    Wait(1);
    ShootInBothLanguages("new-player-club");
    KeyDown(Key::S);
    const bool out = WaitUntil([&] { return !locations.playerIsInLocation; }, 8);
    KeyUp(Key::S);
    ASSERT_TRUE(out) << "no way out of the club";
    ASSERT_TRUE(WaitUntil([&] { return !locations.blackScreen->Host().IsActive(); }, 5));

    MetroManager& metro = *MetroManager::Instance();
    const sample::Spot& entrance = sample::places::kMetroApproaches[0];
    ASSERT_TRUE(WalkThere(entrance.Ahead(-4))) << "lost on the way to the metro";
    ASSERT_TRUE(WalkTo(entrance.Position, 0.5f, 10));
    ASSERT_TRUE(WalkTo(entrance.Ahead(12), 0.5f, 10, [&] { return metro.InMetro; })) << "the stairs led nowhere";
    ASSERT_TRUE(metro.InMetro) << "the stairs led nowhere";
    ASSERT_TRUE(WaitUntil([] { return IsShown("MetroPanel/View"); }, 15));
    ShootInBothLanguages("new-player-metro");
    const Metro& far = *engine::At(metro.Metros, 1);
    // A tap on the far station's mark chooses it, and a second one sets off.
    TapAt(OnTheMap("MetroPanel/View", far.Host().Position()));
    TapAt(OnTheMap("MetroPanel/View", far.Host().Position()));
    ASSERT_TRUE(WaitUntil([&] { return !metro.InMetro; }, 20)) << "the ride never ended";
    EXPECT_LT(Distance(HeroAt(), far.Host().Position()), 8);
    Screenshot("new-player-metro-out");
}

TEST_F(NewPlayer, RidesTheTwoWheelersAndEveryVehicleOnTheAirfieldAndFightsTheWave) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    namespace places = sample::places;
    ASSERT_TRUE(BoardTheVehicleAt(places::ParkingBay(sample::kBicycleBay).Position, {1.6f, 0, -0.5f}))
        << "no way onto the bicycle";
    Press(Key::W, 2);
    Screenshot("new-player-bicycle");
    ASSERT_TRUE(GetOut());
    ASSERT_TRUE(BoardTheVehicleAt(places::ParkingBay(sample::kMotorcycleBay).Position, {1.6f, 0, -0.5f}))
        << "no way onto the motorcycle";
    // Out along the car park's aisle, and on foot from there to the airfield.
    ASSERT_TRUE(DriveTo(places::kCarPark.Ahead(30), kDriveArrival, 20, kTwoWheelerSpeed))
        << "no way out of the car park";
    Screenshot("new-player-motorcycle");
    ASSERT_TRUE(GetOut());
    ASSERT_TRUE(WalkThere(places::kRunway.Position + Vec3{-40, 0, -6})) << "lost on the way to the airfield";

    struct Kind {
        const char* Name;
        Vec3 Place;
        Vec3 Door;
    };
    const Kind kinds[] = {
        {"tank", places::kRunway.Position + Vec3{-30, 0, 0}, {-3, 0, 0}},
        {"bigfoot", places::kRunway.Position + Vec3{-50, 0, 6}, {2.2f, 0, 0}},
        {"spider", places::kRunway.Position + Vec3{-50, 0, 24}, {2.4f, 0, 0}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        ASSERT_TRUE(BoardTheVehicleAt(kind.Place, kind.Door)) << "no way in";
        Press(Key::W, 2);
        Screenshot(fmt::format("new-player-{}", kind.Name));
        ASSERT_TRUE(GetOut());
    }

    ASSERT_NO_FATAL_FAILURE(TakeTheBestGun());
    WaveManager& waves = *WaveManager::instance;
    const auto offered = [] { return IsShown("Question/Card/Yes"); };
    ASSERT_TRUE(WalkThere(sample::waves::kQuestStart - Vec3{0, 0, 4}, kWalkArrival, offered));
    ASSERT_TRUE(WalkTo(sample::waves::kQuestStart, 0.5f, 6, offered));
    ASSERT_TRUE(WaitUntil([] { return IsShown("Question/Card/Yes"); }, 3)) << "no fight on offer";
    const int money = PlayerInfoManager::Money();
    Tap("Question/Card/Yes");
    ASSERT_TRUE(WaitUntil([&] { return waves.Fighting(); }, 25));
    Screenshot("new-player-wave");
    const auto nearestRaider = [&]() -> std::optional<Vec3> {
        std::optional<Vec3> nearest;
        for (const Ref<BaseStatusNPC>& npc : waves.npcs) {
            if (!npc || npc->IsDead()) continue;
            if (!nearest || Distance(npc->Host().Position(), HeroAt()) < Distance(*nearest, HeroAt()))
                nearest = npc->AimPoint();
        }
        return nearest;
    };
    const Qwest& arena = Quest(sample::quests::kArenaFight);
    const auto over = [&] { return !GameEventManager::instance->IsActive(arena) || Hero().Dead; };
    for (int round = 0; round < 20 && !over(); ++round) {
        FireAtUntil(
            nearestRaider, [&] { return over() || IsShown("RewardPanel/Card/Buttons/Accept"); }, 5);
        if (IsShown("RewardPanel/Card/Buttons/Accept")) Tap("RewardPanel/Card/Buttons/Accept");
    }
    ASSERT_FALSE(Hero().Dead) << "the raiders won";
    EXPECT_FALSE(GameEventManager::instance->IsActive(arena)) << "the wave goes on";
    EXPECT_GT(PlayerInfoManager::Money(), money) << "the wave paid nothing";
}

TEST_F(NewPlayer, DrivesToTheHelipadFliesTheHelicopterAndTakesOffInThePlane) {
    ASSERT_NO_FATAL_FAILURE(ResumeFrom(SavedPoint::AfterTheTutorial));
    namespace places = sample::places;
    ASSERT_NO_FATAL_FAILURE(TakeTheKerbsideCar());
    ASSERT_TRUE(DriveThere(places::kHelipad.Position + Vec3{-20, 0, 0})) << "lost on the way to the helipad";
    ASSERT_TRUE(GetOut());
    ASSERT_TRUE(BoardTheVehicleAt(places::kHelipad.Position, {-1.9f, 0, 0})) << "no way into the helicopter";
    const Ref<DrivableVehicle> copter = Interactions().LastDrivableVehicle;
    const float ground = copter->Host().Position().y;
    KeyDown(Key::Space);
    const bool rose = WaitUntil([&] { return copter->Host().Position().y > ground + 20; }, 25);
    KeyUp(Key::Space);
    ASSERT_TRUE(rose) << "the helicopter never left the pad";
    Screenshot("new-player-helicopter");
    // Over to the runway, clear of the wave's arena, with the camera turned that way, and down.
    const Vec3 field = places::kRunway.Ahead(200);
    ASSERT_TRUE(FlyTo(*copter, field, 8, 30)) << "the helicopter went astray";
    KeyDown(Key::C);
    const bool landed = WaitUntil([&] { return copter->Host().Position().y < ground + 1.5f; }, 30);
    KeyUp(Key::C);
    Screenshot("new-player-helicopter-down");
    ASSERT_TRUE(landed) << "it never came down: " << copter->Host().Position().y << " over " << ground;
    Wait(1);
    ASSERT_TRUE(GetOut());

    const Vec3 gliderSpot = sample::PlaneSpot(sample::Plane::Simple).Position;
    ASSERT_TRUE(BoardTheVehicleAt(gliderSpot, {-1.6f, 0, -0.2f})) << "no way into the glider";
    const Ref<DrivableVehicle> glider = Interactions().LastDrivableVehicle;
    ASSERT_NO_FATAL_FAILURE(OpenTheThrottle());
    ASSERT_TRUE(WaitUntil([&] { return Distance(glider->Host().Position(), gliderSpot) > 30; }, 15))
        << "the glider went nowhere";
    Screenshot("new-player-glider");
    ASSERT_TRUE(GetOut());
    EXPECT_TRUE(WaitUntil([] { return Hero().rootModel->IsActive() && !Hero().Dead; }, 15)) << "the hero landed";

    ASSERT_TRUE(BoardTheVehicleAt(sample::PlaneSpot(sample::Plane::Throttled).Position, {-1.6f, 0, -0.2f}))
        << "no way into the plane";
    const Ref<DrivableVehicle> plane = Interactions().LastDrivableVehicle;
    ASSERT_NO_FATAL_FAILURE(OpenTheThrottle());
    Wait(8);
    KeyDown(Key::W);
    const bool flies = WaitUntil([&] { return plane->Host().Position().y > ground + 15; }, 20);
    KeyUp(Key::W);
    Screenshot("new-player-plane");
    ASSERT_TRUE(flies) << "the plane never took off";
    ASSERT_TRUE(GetOut());
    EXPECT_TRUE(WaitUntil([] { return Hero().rootModel->IsActive() && !Hero().Dead; }, 15)) << "the hero landed";
}

}  // namespace
}  // namespace test
