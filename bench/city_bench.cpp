// The whole game without drawing, at the highest density: a lap of the city with the police behind, then a gunfight.
// The run goes on to a round of the slot machine and a purchase in the shop, with the screenshots that a script takes
// of them, for the peak of memory.

#include <filesystem>
#include <fstream>
#include <numeric>

#include <malloc.h>

#include "bench/figures.h"
#include "engine/app/actor.h"
#include "engine/app/app.h"
#include "engine/base/workers.h"
#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_search.h"
#include "game/actors/factions/factions_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/services/remote_config_control.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "game/world/sectors/stash_manager.h"
#include "sample/city/places.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
using sample::street_plan::JunctionCentre;

/// The traffic slider's top, which puts as many cars on the streets as people on the pavements.
constexpr int kHighestDensity = QualityManager::MaxCountPedestrians;
/// The counts of threads that the city is timed at besides the default and all of them.
constexpr std::size_t kFewerThreads[] = {1, 2, 4};
/// Alternate runs of the normal and the busier city, of which the fastest of each count.
constexpr int kCrowdRounds = 2;
constexpr float kCruisingSpeed = 60;  ///< km/h
constexpr float kCornerSpeed = 30;

/// From the parked cars at the start, round the east of the city and back.
constexpr Vec3 kRoute[] = {JunctionCentre(4, 0), JunctionCentre(4, 5), JunctionCentre(7, 5), JunctionCentre(7, 1),
                           JunctionCentre(4, 1)};
/// No sector west of this comes on along the route.
constexpr float kUnvisitedWestOf = -300;
constexpr float kPatience = 10;      ///< seconds for a page or a result to show
constexpr float kBurstSeconds = 15;  ///< of fire in the gang's yard

/// How much the city is given to do, and by how many threads.
struct Load {
    int Scenery = 1;          ///< times the sample's scenery
    int Crowd = 1;            ///< times the most cars and people that the settings allow
    std::size_t Threads = 0;  ///< 0 is the default
    bool Fights = true;       ///< or only the lap is played
};

class CityRun {
public:
    std::vector<double> FrameSeconds;
    double LoadSeconds = 0;

    explicit CityRun(const Load& load) : app_(Options(load.Threads)) {
        try {
            Tour(load);
        } catch (const std::exception& failure) {
            throw Error("{} (with {} times the scenery, {} times the crowd, threads {})", failure.what(), load.Scenery,
                        load.Crowd, load.Threads);
        }
    }

    /// Walks into the casino corner, plays a round at the highest bet, and buys in the shop, taking a screenshot of
    /// each page as a script would.
    void PlaySlotsThenShop() {
        InputFeed::ReleaseAll();
        const Vec3 zone = FindObject("GambleZones/Slots")->Position();
        Interactions().TeleportPlayerToPosition(zone + Vec3::Back() * 2.5f, Quat());
        InputFeed::SetKey(Key::W, true);
        PlayUntilShown("GambleButtons/Slots");
        InputFeed::SetKey(Key::W, false);
        Press("GambleButtons/Slots");
        Press("SlotsPage/BetMax");
        Press("SlotsPage/Spin");
        PlayUntilShown("SlotsPage/Result");
        Screenshot("slots");
        Press("SlotsPage/Back");

        PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue);
        Press("MenuButtons/Pause");
        Press("PausePage/Shop");
        PlayUntilShown("ShopPage");
        Screenshot("shop");
        // The fight gave every gun, so what there is to buy for one is its ammunition.
        Press("Weapons/Viewport/Content/Shotgun/Face");
        Press("ShopPage/Card/BuyAmmo");
        if (PlayerInfoManager::Money() == PlayerInfoManager::MoneyMaxValue) throw Error("nothing was bought");
        Play(2);
        Screenshot("bought");
    }

    double MeanMilliseconds() const {
        return 1000 * std::reduce(FrameSeconds.begin(), FrameSeconds.end()) / Count(FrameSeconds);
    }

private:
    static AppOptions Options(std::size_t threads) {
        const std::string threadsOption = fmt::format("--threads={}", threads);
        const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Game", "--seed=1",
                                         threadsOption.c_str()};
        AppOptions options = *AppOptions::Parse("Uptown", std::size(arguments), arguments);
        options.DataFolder = FreshDataFolder("city");
        return options;
    }

    /// Loads the city, then the lap with the police behind and the fight, which are timed.
    void Tour(const Load& load) {
        AsAReturningPlayer();
        LoadSeconds = SecondsOf([&] { app_.LoadFirstScene(); });
        MultiplyScenery(load.Scenery);
        LoadSeconds += SecondsOf([&] { app_.RunFrame(); });

        RemoteConfigControl::Instance()->fullads_enable = 0;
        // As the traffic slider sets them; a count takes effect beyond the stored limits.
        QualityManager::SetCountVehicles(load.Crowd * kHighestDensity);
        QualityManager::SetCountPedestrians(load.Crowd * kHighestDensity);
        Hero().Immortal = true;
        Play(30);
        FrameSeconds.clear();

        GetIntoACar();
        for (size_t leg = 1; leg < std::size(kRoute); ++leg) Drive(kRoute[leg - 1], kRoute[leg]);
        if (mostPolice_ == 0) throw Error("the police never came");
        if (load.Fights) Fight();
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static Player& Hero() { return *Interactions().Player(); }

    /// Copies scenery into sectors that stay off, until there is `factor` times as much.
    static void MultiplyScenery(int factor) {
        auto& managed = StashManager::Instance()->ObjectsToManage;
        std::vector<Ref<Object>> scenery = managed;
        std::erase_if(scenery,
                      [](const Ref<Object>& object) { return !object->IsUnder(*StashManager::Instance()->RootCity); });
        RandomStream random;
        for (int copy = 1; copy < factor; ++copy) {
            for (const Ref<Object>& object : scenery) {
                const Vec3 place = object->Position().WithX(kUnvisitedWestOf - random.Range(1.0f, 190.0f));
                managed.emplace_back(object->Clone(place, object->Rotation()));
            }
        }
    }

    void RunFrame() {
        FrameSeconds.push_back(SecondsOf([&] { app_.RunFrame(); }));
        mostPolice_ = std::max(mostPolice_, TrafficManager::Instance()->CopsVehicleCount());
    }

    void Play(float seconds) {
        for (int left = RoundToInt(seconds / Runtime::kFrameSeconds); left > 0; --left) RunFrame();
    }

    void PlayUntilShown(std::string_view path) {
        for (float waited = 0; ShownWidgets(path).empty(); waited += Runtime::kFrameSeconds) {
            if (waited > kPatience) throw Error("{} never showed", path);
            app_.RunFrame();
        }
    }

    void Press(std::string_view path) {
        FindObject(path)->Get<Button>().Click();
        app_.RunFrame();
    }

    /// Into a folder emptied at the run's first shot, so that the run's shots are kept side by side.
    void Screenshot(const std::string& name) {
        if (screenshots_.empty()) screenshots_ = FreshDataFolder("screenshots");
        const std::string file = screenshots_ + "/" + name + ".png";
        Actor::Screenshot(file);
        if (!std::filesystem::exists(file)) throw Error("no screenshot of the {} was taken", name);
    }

    void Hold(Key key, float seconds) {
        InputFeed::SetKey(key, true);
        Play(seconds);
        InputFeed::SetKey(key, false);
    }

    void Fight() {
        InputFeed::ReleaseAll();
        Interactions().InstantExitVehicle(false);
        Play(1);

        WeaponController& hands = *Hero().WeaponController();
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item.As<GameItemWeapon>()) ShopManager::Instance()->Give(*item, false);
        }

        const sample::Spot& yard = sample::places::kGangCorner;
        Interactions().TeleportPlayerToPosition(yard.Position, yard.Rotation());
        Play(5);
        hands.ChooseSlot(hands.WeaponSet.FirstSlotOfType(WeaponSlotTypes::Heavy));
        InputFeed::SetKey(Key::Right, true);
        // A shot that goes into the sky leaves no hit, so any shot of the burst counts.
        const auto& gun = dynamic_cast<RangedWeapon&>(*hands.CurrentWeapon());
        bool hit = false;
        InputFeed::SetKey(Key::F, true);
        for (int left = RoundToInt(kBurstSeconds / Runtime::kFrameSeconds); left > 0; --left) {
            RunFrame();
            hit = hit || gun.LastHitPosition != Vec3();
        }
        InputFeed::SetKey(Key::F, false);
        if (!hit) throw Error("no shot hit anything");
    }

    void GetIntoACar() {
        const sample::Spot kerb = sample::places::KerbsideParking(0);
        Interactions().TeleportPlayerToPosition(kerb.Position + Vec3{2.2f, sample::places::kPavement, -1});
        Play(5);
        Hold(Key::E, 0.1f);
        Play(8);
        if (!Interactions().inVehicle) throw Error("the hero did not get into the car");
        Interactions().LastDrivableVehicle->GetVehicleStatus()->Immortal = true;
    }

    /// Steers along the street's centre line. Where traffic blocks it, the car is lifted past.
    void Drive(Vec3 from, Vec3 to) {
        constexpr float kLookAhead = 12, kBrakingDistance = 35, kDeadAngle = 3, kStuckSpeed = 5, kPatience = 1.5f;
        DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        const Vec3 heading = (to - from).Normalized();
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -1000);

        for (float stuckFor = 0, left = kInfinity; left > kLookAhead; RunFrame()) {
            left = Dot(to - car.Host().Position(), heading);
            const Vec3 aim = to - heading * (left - kLookAhead);
            const float turn =
                SignedAngle(car.Host().Forward().Flat(), (aim - car.Host().Position()).Flat(), Vec3::Up());
            const float wantedSpeed = left < kBrakingDistance ? kCornerSpeed : kCruisingSpeed;
            InputFeed::SetKey(Key::D, turn > kDeadAngle);
            InputFeed::SetKey(Key::A, turn < -kDeadAngle);
            InputFeed::SetKey(Key::W, car.Speed() < wantedSpeed);
            InputFeed::SetKey(Key::S, car.Speed() > wantedSpeed + kStuckSpeed);

            stuckFor = car.Speed() < kStuckSpeed ? stuckFor + Runtime::kFrameSeconds : 0;
            if (stuckFor > kPatience) {
                car.Host().SetPose(aim + Vec3::Up(), Quat::LookRotation(heading));
                stuckFor = 0;
            }
        }
    }

    App app_;
    int mostPolice_ = 0;
    std::string screenshots_;
};

/// Starts the kernel's count of the process's peak memory anew.
void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

Figures MeasureCity() {
    ForgetPeakMemory();
    Figures figures;
    {
        CityRun plain({});
        figures["city_load_s"] = plain.LoadSeconds;
        figures["city_frame_ms"] = plain.MeanMilliseconds();
        std::ranges::sort(plain.FrameSeconds);
        figures["city_frame_p99_ms"] = 1000 * plain.FrameSeconds[plain.FrameSeconds.size() * 99 / 100];
        plain.PlaySlotsThenShop();
        figures["peak_rss_mb"] = PeakMegabytes();
    }
    figures["scenery_x4_ratio"] = CityRun({.Scenery = 4}).MeanMilliseconds() / figures["city_frame_ms"];
    for (const std::size_t threads : kFewerThreads) {
        figures[fmt::format("city_frame_ms_t{}", threads)] = CityRun({.Threads = threads}).MeanMilliseconds();
    }
    figures["city_frame_ms_all"] = CityRun({.Threads = Workers::MachineThreads()}).MeanMilliseconds();
    // Over the lap alone: in the busier city it lasts longer, and the fight comes at another time of day.
    figures["crowd_x2_ratio"] = BestRatio([] { return CityRun({.Crowd = 2, .Fights = false}).MeanMilliseconds(); },
                                          [] { return CityRun({.Fights = false}).MeanMilliseconds(); }, kCrowdRounds);
    return figures;
}

const Measurement kCity({"city_frame_ms", "city_frame_p99_ms", "city_frame_ms_t1", "city_frame_ms_t2",
                         "city_frame_ms_t4", "city_frame_ms_all", "crowd_x2_ratio", "scenery_x4_ratio", "city_load_s",
                         "peak_rss_mb"},
                        MeasureCity);

}  // namespace
}  // namespace bench
