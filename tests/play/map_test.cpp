#include "engine/animation/animator.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/economy/properties/mark_for_property.h"
#include "game/economy/shop/open_shop.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/map/mini_map.h"
#include "game/minigames/gamble/minigame_entry.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/missions/levels/level_course.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/world/locations/club_exterior.h"
#include "game/world/metro/metro.h"
#include "game/world/respawn/object_respawner.h"
#include "game/world/triggers/trigger_point.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr Vec2 kOnLookPad{560, 330};
/// The full map is 1000 canvas units wide, on a screen that is half as wide as the canvas.
constexpr float kFullMapPixels = 500;

class MapPlay : public CityPlay {
protected:
    void SetUp() override {
        Start();
        Wait(1);
    }

    static MiniMap& Map() { return *MiniMap::Instance(); }
    static Vec2 MapCentre() { return Map().Host().Position().XZ(); }
    static float Size() { return Map().MiniMapCamera->OrthographicSize; }
    static MarkForMiniMap& Landmark(const std::string& name) {
        return FindObject("Map/Marks/" + name)->Get<MarkForMiniMap>();
    }
    /// Degrees in 0..360.
    static float ZAngle(const Image& image) { return image.Host().LocalRotation().EulerAngles().z; }
    static float Heading(const Object& object) { return object.Rotation().EulerAngles().y; }
    static float Turned(float degrees) { return std::fmod(360 - degrees, 360.0f); }

    /// As the page's button will, once there is one.
    void OpenTheFullMap() {
        FindObject("UI/Canvas")->FindChild("FullMap")->SetActive(true);
        Map().ChangeMapSize(true);
        Wait(0.1f);
    }

    /// Fingers down, moved in steps and lifted; the last step's frame sees them lifted.
    void Slide(int finger, Vec2 from, Vec2 by, int steps = 5) {
        for (int step = 0; step <= steps; ++step) {
            Touch(finger, from + by * (static_cast<float>(step) / steps));
            Wait(0.02f);
        }
        Lift(finger);
        Wait(0.05f);
    }

    void Pinch(Vec2 middle, float apart, float wider) {
        Touch(0, middle - Vec2{apart / 2, 0});
        Touch(1, middle + Vec2{apart / 2, 0});
        Wait(0.02f);
        Touch(0, middle - Vec2{(apart + wider) / 2, 0});
        Touch(1, middle + Vec2{(apart + wider) / 2, 0});
        Wait(0.02f);
        Lift(0);
        Lift(1);
        Wait(0.05f);
    }

    static void Wheel(float notches) { InputFeed::TurnWheel(notches); }
};

TEST_F(MapPlay, TheSmallMapFollowsTheHeroTurnsItsSignsAndShowsFarMarksAtItsRim) {
    Object& hero = Hero().Host();
    EXPECT_LT(Distance(MapCentre(), hero.Position().XZ()), 0.01f);
    EXPECT_EQ(Size(), MiniMap::MiniMapOrthographicSize);

    // The tower lies within the small map and the helipad far beyond it, to the east.
    MarkForMiniMap& tower = Landmark("Tower");
    EXPECT_TRUE(tower.DrawnIcon()->IsActive());
    EXPECT_FALSE(tower.DrawnArrow() && tower.DrawnArrow()->IsActive());
    MarkForMiniMap& helipad = Landmark("Helipad");
    ASSERT_TRUE(helipad.DrawnArrow());
    EXPECT_TRUE(helipad.DrawnArrow()->IsActive());
    EXPECT_FALSE(helipad.DrawnIcon()->IsActive());
    const Vec3 rim = helipad.DrawnArrow()->Position();
    EXPECT_NEAR(Distance(rim.XZ(), hero.Position().XZ()), 107, 0.5f);
    EXPECT_GT(rim.x, hero.Position().x + 100);
    Screenshot("map-hud");

    Press(Key::W, 2);
    Press(Key::D, 1.5f);
    Wait(0.3f);
    EXPECT_GT(Distance(hero.Position(), places::kStart.Position), 5);
    EXPECT_LT(Distance(MapCentre(), hero.Position().XZ()), 0.01f);
    EXPECT_NEAR(ZAngle(*Map().PlayerIcon), Turned(Heading(hero)), 0.5f);

    Touch(1, kOnLookPad);
    Wait(0.05f);
    Touch(1, kOnLookPad + Vec2{80, 0});
    Wait(0.05f);
    Lift(1);
    Wait(0.1f);
    const float look = Heading(*Map().GameCamera);
    EXPECT_NEAR(ZAngle(*Map().VisibleAreaImage), Turned(look), 0.5f);
    EXPECT_GT(std::abs(DeltaAngle(look, Heading(hero))), 10);
    Screenshot("map-hud-turned");
}

TEST_F(MapPlay, TheFullMapDragsAndZoomsWithinItsLimits) {
    OpenTheFullMap();
    EXPECT_EQ(Size(), MiniMap::FullMapOrthographicSize);
    EXPECT_TRUE(Map().PlayerMark->Host().IsActive());
    const Vec2 view = CentreOf("FullMap/View");

    // A drag to the right brings the west into view, by as far as the finger went on the map.
    const Vec2 before = MapCentre();
    Slide(0, view, {100, 0});
    EXPECT_NEAR(MapCentre().x, before.x - 100 / kFullMapPixels * 2 * Size(), 3);
    EXPECT_NEAR(MapCentre().y, before.y, 0.5f);
    EXPECT_FALSE(Map().UserMark->IsActive());

    Wheel(1);
    Wait(0.05f);
    EXPECT_EQ(Size(), 550 - 10 * 12);
    Wheel(5);
    Wait(0.05f);
    EXPECT_EQ(Size(), MiniMap::MinOrthographicSize);
    Wheel(-4);
    Wait(0.05f);
    EXPECT_EQ(Size(), 250 + 480);

    // Two fingers moving 30 pixels apart shrink it by 300.
    Pinch(view, 200, 30);
    EXPECT_EQ(Size(), 730 - 300);

    // However far it is dragged, the view stays within the world's rectangle and its border.
    for (int drag = 0; drag < 6; ++drag) Slide(0, view + Vec2{-200, 0}, {400, 0}, 2);
    const float halfWidth = Map().WorldSpace->Size().x / 2;
    const Vec2 middle = Map().WorldSpace->Host().Position().XZ();
    EXPECT_LE(Distance(MapCentre(), middle), halfWidth + MiniMap::AdditionalBorderSize - Size() + 0.01f);
    Screenshot("map-full-dragged");
}

TEST_F(MapPlay, ATapOnTheFullMapSetsThePointUnderTheFingerAndTheButtonSetsAndRemovesOne) {
    OpenTheFullMap();
    const Vec2 view = CentreOf("FullMap/View");
    const Vec2 centre = MapCentre();

    Touch(0, view + Vec2{100, 50});
    Wait(0.05f);
    Lift(0);
    Wait(0.05f);
    ASSERT_TRUE(Map().UserMark->IsActive());
    const Vec3 point = Map().UserMark->Position();
    EXPECT_NEAR(point.x, centre.x + 100 / kFullMapPixels * 2 * Size(), 1);
    EXPECT_NEAR(point.z, centre.y + 50 / kFullMapPixels * 2 * Size(), 1);
    EXPECT_NEAR(point.y, MiniMap::kMapPlanePosition.y, 0.1f);
    EXPECT_FALSE(Map().isCheckingMap);

    Tap("FullMap/SetPoint");
    Wait(0.1f);
    EXPECT_TRUE(Map().isCheckingMap);
    EXPECT_TRUE(AnyLabelSays("REMOVE CURRENT POINT"));
    EXPECT_TRUE(The<GPSManager>().userMarkLine.Enabled);
    EXPECT_NEAR(Map().UserMark->Position().z, centre.y + MiniMap::kAimMarkOffset.z, 0.1f);
    EXPECT_TRUE(Map().TargetAnimation->IsEnabled());
    EXPECT_EQ(Map().TargetAnimation->CurrentState().Name, AnimationName("Target"));
    Screenshot("map-full-point");

    Tap("FullMap/SetPoint");
    Wait(0.1f);
    EXPECT_FALSE(Map().isCheckingMap);
    EXPECT_TRUE(AnyLabelSays("SET A POINT"));
    EXPECT_FALSE(Map().TargetAnimation->IsEnabled());
    EXPECT_FALSE(The<GPSManager>().userMarkLine.Enabled);
    EXPECT_FALSE(Map().UserMark->IsActive());

    Tap("FullMap/Close");
    Wait(0.1f);
    EXPECT_FALSE(Map().IsFullScreen);
    EXPECT_EQ(Size(), MiniMap::MiniMapOrthographicSize);
    EXPECT_FALSE(IsShown("FullMap"));
    EXPECT_LT(Distance(MapCentre(), Hero().Host().Position().XZ()), 0.01f);
}

TEST_F(MapPlay, WhileDrivingTheMapFollowsTheCar) {
    GetIntoTheParkedCar();
    const Ref<DrivableVehicle> car = The<PlayerInteractionsManager>().LastDrivableVehicle;
    ASSERT_TRUE(car);
    EXPECT_EQ(Map().Target, car->Host());
    Press(Key::W, 2);
    EXPECT_LT(Distance(MapCentre(), car->Host().Position().XZ()), 0.5f);
    Screenshot("map-driving");

    Tap("GetOutButton");
    ASSERT_TRUE(WaitUntil([] { return Map().Target == Hero().Host(); }, 6));
}

/// A place that a player can go to, as the game's state has it.
struct Place {
    std::string What;
    Vec3 Position;
};

template <class T>
std::vector<Ref<T>> AllOf() {
    return FindAllInScenes<T>(Search::IncludeInactive);
}

/// Every place of the city that a player can go to: the stands of the vehicles other than cars, the garage, the
/// club's door, the metro's stations, the shops' doors, the games' zones, the course, the missions' start points,
/// the quests that are on offer and the properties.
std::vector<Place> PlacesToGo() {
    std::vector<Place> places;
    const auto add = [&](const std::string& what, const Object& object) {
        places.push_back({what, object.Position()});
    };
    for (const Ref<ObjectRespawner>& stand : AllOf<ObjectRespawner>()) {
        const Ref<DrivableVehicle> vehicle =
            stand->ObjectPrefab ? stand->ObjectPrefab->Find<DrivableVehicle>() : nullptr;
        if (vehicle && vehicle->GetVehicleType() != VehicleType::Car) add(stand->Host().Name(), stand->Host());
    }
    for (const Ref<GarageSensor>& garage : AllOf<GarageSensor>()) add("garage", garage->Host());
    for (const Ref<ClubExterior>& club : AllOf<ClubExterior>()) add("club", club->triggerPoint->Host());
    for (const Ref<Metro>& station : AllOf<Metro>()) add("metro " + station->Host().Name(), station->Host());
    for (const Ref<OpenShop>& shop : AllOf<OpenShop>()) add("shop " + shop->Host().Name(), shop->Host());
    for (const Ref<EnterGambleButton>& zone : AllOf<EnterGambleButton>())
        add("game " + zone->Host().Name(), zone->Host());
    for (const Ref<LevelCourse>& course : AllOf<LevelCourse>()) add("course", course->Host());
    const MissionManagerVariables& missions = *FindInScenes<MissionManager>()->m_Variables;
    for (int i = 0; i < missions.Count(); ++i) add(fmt::format("mission {}", i), missions[i].startPointTrigger->Host());
    for (const Ref<Qwest>& quest : FindInScenes<GameEventManager>()->availableQwests)
        places.push_back({"quest " + quest->Name, quest->StartPosition});
    for (const Ref<MarkForProperty>& property : AllOf<MarkForProperty>()) add("property", property->Host());
    return places;
}

/// Metres between a place and its mark, across the map: a mark may stand aside, so as not to cover a neighbour.
constexpr float kMarkReach = 24;

/// The shown mark nearest to the place, on the map, if one is near enough; the marks that follow the hero and the
/// quest's target mark no place.
Ref<MarkForMiniMap> MarkOf(const Place& place) {
    const std::set<Ref<MarkForMiniMap>> moving{MiniMap::Instance()->PlayerMark,
                                               FindInScenes<GameEventManager>()->MMMark};
    Ref<MarkForMiniMap> nearest;
    float best = kMarkReach;
    for (const Ref<MarkForMiniMap>& mark : FindAllInScenes<MarkForMiniMap>()) {
        if (moving.contains(mark)) continue;
        const Ref<Object> icon = mark->DrawnIcon();
        if (!icon || icon->Get<SpriteRenderer>().Color.a == 0) continue;
        const float distance = Distance(mark->Host().Position().XZ(), place.Position.XZ());
        if (distance < best) std::tie(nearest, best) = std::pair(mark, distance);
    }
    return nearest;
}

/// The legend's line whose sign is the mark's, in its colour.
Ref<Object> LegendLineOf(const MarkForMiniMap& mark) {
    for (const Ref<Object>& line : FindObject("FullMap/Legend")->Children()) {
        const Ref<Object> sign = line->TryFindChild("Sign");
        if (!sign) continue;
        const Image& image = sign->Get<Image>();
        if (image.Sprite == mark.IconImage && image.Color == mark.Color) return line;
    }
    return nullptr;
}

bool IsCyrillic(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0xD0; });
}

/// Whether the small map shows the mark's icon, rather than an arrow at its rim.
bool OnTheSmallMap(const MarkForMiniMap& mark) {
    return mark.DrawnIcon()->IsActive() && !(mark.DrawnArrow() && mark.DrawnArrow()->IsActive());
}

TEST_F(MapPlay, EveryPlaceToGoHasAMarkOnBothMapsAndANamedLineInTheLegendInEitherLanguage) {
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    Wait(0.5f);
    ASSERT_TRUE(IsShown("FullMap/Legend"));
    const std::vector<Place> places = PlacesToGo();
    ASSERT_GT(places.size(), 20u);
    std::set<std::string> captions;
    for (const Place& place : places) {
        const Ref<MarkForMiniMap> mark = MarkOf(place);
        ASSERT_TRUE(mark) << place.What << " has no mark on the map";
        EXPECT_TRUE(Map().MiniMapCamera->Layers.Has(mark->DrawnIcon()->Layer())) << place.What;
        const Ref<Object> line = LegendLineOf(*mark);
        ASSERT_TRUE(line) << place.What << "'s sign is not in the legend";
        captions.insert(line->FindChild("Caption")->Get<Label>().Text);
    }
    EXPECT_GE(captions.size(), 15u) << "the kinds of place have lines of their own";
    ShootInBothLanguages("map-full-legend");

    // Every line names its place in the player's language.
    for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        Wait(0.1f);
        for (const Ref<Object>& line : FindObject("FullMap/Legend")->Children()) {
            const Ref<Object> caption = line->TryFindChild("Caption");
            if (!caption) continue;
            const std::string& text = caption->Get<Label>().Text;
            EXPECT_FALSE(text.empty()) << line->Name();
            EXPECT_EQ(IsCyrillic(text), language == LanguageType::Ru) << line->Name() << ": " << text;
        }
    }
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);

    // On the small map, at the start and on the airfield, each place within its reach shows its icon.
    Tap("FullMap/Close");
    Tap("PausePage/Resume");
    const float reach = MiniMap::MiniMapOrthographicSize - MarkForMiniMap::MarkVisibleOffset - kMarkReach;
    for (const auto& [where, shot] :
         {std::pair{places::kStart, "map-hud-start"}, {places::kRunway, "map-hud-airfield"}}) {
        The<PlayerInteractionsManager>().TeleportPlayerToPosition(where.Position);
        Wait(0.5f);
        int near = 0;
        for (const Place& place : places) {
            if (Distance(place.Position.XZ(), Hero().Host().Position().XZ()) > reach) continue;
            ++near;
            EXPECT_TRUE(OnTheSmallMap(*MarkOf(place))) << place.What;
        }
        EXPECT_GE(near, 5) << shot;
        ShootInBothLanguages(shot);
    }
}

}  // namespace
}  // namespace test
