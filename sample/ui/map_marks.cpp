/*
 * Finds the places of the city that deserve a sign and puts a mark on the map for them. MarkPlaces
 * gathers them from the objects in the scenes, drops those marked already, merges neighbours of
 * one kind, pushes the rest apart and only then creates the marks. One table gives each kind its
 * name, caption and colour, and the signs, the marks and the map's legend all draw on it, so they
 * agree. AddMap must have run first, since the new marks go under an object that it makes.
 */
#include "sample/ui/map_marks.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/economy/shop/open_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/minigames/gamble/minigame_entry.h"
#include "game/minigames/slots/slot_machine.h"
#include "game/missions/levels/level_course.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/world/locations/club_exterior.h"
#include "game/world/respawn/object_respawner.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/kit/palette.h"
#include "sample/ui/icons.h"
#include "sample/ui/painter.h"
#include "sample/ui/shape.h"
#include "sample/ui/theme.h"

namespace sample::ui {
namespace {

constexpr int kSignPixels = 128;
constexpr float kSignMetres = 40;  ///< across, on the map
/// A place with a mark of its own kind this near is marked already.
constexpr float kMarkedMetres = 12;
/// Places of one kind this near each other are one stand, as two mechs side by side are.
constexpr float kStandMetres = 30;
/// Of moving places' signs apart; a few are enough.
constexpr int kSpreadRounds = 16;
/// Metres above the quests' marks, which lie all about the start, so that the places' signs show on top.
constexpr float kPlaceMarkLift = 2.5f;
constexpr float kPictogramShare = 0.66f;  ///< of the square, which the disc fills
constexpr Vec2 kMiddle{50, 50};

// Each MapPlace needs a row, because LookOf does not check for a missing one. The name also
// becomes part of the sprite's name in SignOf, so it must be unique. The legend lists the rows in
// this order. Some kinds, such as Boss and Quest, are not gathered by PlacesOfTheCity, but still
// need their row for the legend and for StyleMark.
constexpr MapPlaceLook kLooks[] = {
    {MapPlace::Garage, "Garage", "GARAGE", kArmor},
    {MapPlace::Tower, "Tower", "CLOCK TOWER", kAccent},
    {MapPlace::Helipad, "Helipad", "HELIPAD", kExperience},
    {MapPlace::Airfield, "Airfield", "PLANES", palette::kSteel},
    {MapPlace::Tank, "Tank", "TANK", palette::kGreen},
    {MapPlace::Mechs, "Mechs", "MECHS", palette::kOrange},
    {MapPlace::Bikes, "Bikes", "BIKES", palette::kTeal},
    {MapPlace::Club, "Club", "CLUB", palette::kPink},
    {MapPlace::Metro, "Metro", "METRO", palette::kBlue},
    {MapPlace::Slots, "Slots", "SLOTS", palette::kGold},
    {MapPlace::Poker, "Poker", "POKER", palette::kCyan},
    {MapPlace::GunShop, "GunShop", "GUN SHOP", palette::kBrick},
    {MapPlace::Outfitter, "Outfitter", "OUTFITTER", palette::kPurple},
    {MapPlace::Boss, "Boss", "BOSS FIGHT", palette::kRed},
    {MapPlace::Waves, "Waves", "WAVE FIGHT", palette::kWood},
    {MapPlace::Quest, "Quest", "QUEST", kAccent},
    {MapPlace::TimedQuest, "TimedQuest", "TIMED QUEST", palette::kCream},
    {MapPlace::Property, "Property", "PROPERTY", kMoney},
    {MapPlace::Course, "Course", "TIME TRIAL", palette::kSand},
};

// The pictograms, on the square of 100 with y up.

Shape Garage() {
    const Shape house = Shape::Polygon({{12, 50}, {50, 82}, {88, 50}}) | Shape::Box({22, 18}, {78, 52});
    // The door is cut out first and its two slats are put back into the opening; cut last, it
    // would take them away too.
    return (house - Shape::Box({32, 18}, {68, 44})) | Shape::Box({32, 27}, {68, 31}) | Shape::Box({32, 36}, {68, 40});
}

Shape Tower() {
    const Shape tower = Shape::Box({38, 14}, {62, 70}) | Shape::Polygon({{32, 70}, {50, 90}, {68, 70}});
    // The clock's face is a hole with a radius of 8, and a dot of 3 goes back into its middle.
    return (tower - Shape::Disc({50, 52}, 8)) | Shape::Disc({50, 52}, 3);
}

Shape LetterH() {
    return Shape::Box({27, 22}, {40, 78}) | Shape::Box({60, 22}, {73, 78}) | Shape::Box({40, 44}, {60, 56});
}

Shape Plane() {
    return Shape::Box({44, 12}, {56, 88}, 6) | Shape::Box({10, 48}, {90, 62}, 5) | Shape::Box({30, 14}, {70, 24}, 4);
}

Shape Tank() {
    return Shape::Box({14, 24}, {86, 50}, 8) | Shape::Box({32, 50}, {62, 68}, 6) | Shape::Box({60, 56}, {90, 62});
}

Shape Mech() {
    const Shape body = Shape::Box({30, 44}, {70, 76}, 6) | Shape::Box({47, 76}, {53, 88});
    const Shape legs = Shape::Box({32, 14}, {44, 46}) | Shape::Box({56, 14}, {68, 46});
    // The slit is cut from the body alone. The legs reach up to 46 and the body down to 44, so
    // they overlap and leave no gap.
    return (body - Shape::Box({38, 58}, {62, 65})) | legs;
}

Shape Bike() {
    return Shape::Ring({27, 34}, 15, 7) | Shape::Ring({73, 34}, 15, 7) |
           Shape::Stroke({{27, 34}, {44, 62}, {73, 34}}, 7) | Shape::Stroke({{44, 62}, {62, 62}}, 7);
}

Shape LetterM() {
    return Shape::Stroke({{24, 22}, {24, 76}, {50, 46}, {76, 76}, {76, 22}}, 11);
}

Shape Seven() {
    return Shape::Stroke({{28, 76}, {72, 76}, {44, 22}}, 12);
}

Shape Card() {
    return Shape::Box({28, 16}, {72, 84}, 7) - Shape::Polygon({{50, 68}, {63, 50}, {50, 32}, {37, 50}});
}

Shape Shirt() {
    // The points describe the left half, up to the middle line at 50, and mirroring supplies the
    // right. The neck lies on that line and is cut from the whole.
    const Shape half = Shape::Box({32, 16}, {50, 72}) | Shape::Polygon({{32, 74}, {11, 60}, {19, 47}, {32, 56}});
    return half.Mirrored() - Shape::Disc({50, 76}, 9);
}

Shape Skull() {
    const Shape head = Shape::Disc({50, 56}, 27) | Shape::Box({36, 20}, {64, 42}, 5);
    // The jaw's box reaches up into the disc, so the two join before the eyes and the gap between
    // the teeth are cut out.
    return head - Shape::Disc({39, 56}, 8) - Shape::Disc({61, 56}, 8) - Shape::Box({47, 20}, {53, 30});
}

Shape Swords() {
    return Shape::Stroke({{22, 22}, {78, 78}}, 9) | Shape::Stroke({{78, 22}, {22, 78}}, 9) |
           Shape::Stroke({{20, 36}, {36, 20}}, 8) | Shape::Stroke({{64, 20}, {80, 36}}, 8);
}

Shape Exclamation() {
    return Shape::Box({43, 38}, {57, 84}, 4) | Shape::Disc({50, 22}, 8);
}

Shape Stopwatch() {
    return Shape::Ring({50, 44}, 26, 8) | Shape::Box({43, 72}, {57, 86}, 3) | Shape::Stroke({{50, 44}, {50, 60}}, 7) |
           Shape::Stroke({{50, 44}, {62, 38}}, 7);
}

Shape Flag() {
    return Shape::Box({24, 12}, {32, 88}) | Shape::Polygon({{32, 88}, {80, 72}, {32, 54}});
}

// The switch has no default, so a compiler that checks switches can point out a kind without a
// picture. The return after it serves values outside the enum.
Shape Pictogram(MapPlace kind) {
    switch (kind) {
        case MapPlace::Garage: return Garage();
        case MapPlace::Tower: return Tower();
        case MapPlace::Helipad: return LetterH();
        case MapPlace::Airfield: return Plane();
        case MapPlace::Tank: return Tank();
        case MapPlace::Mechs: return Mech();
        case MapPlace::Bikes: return Bike();
        case MapPlace::Club: return IconShape(Icon::Music);
        case MapPlace::Metro: return LetterM();
        case MapPlace::Slots: return Seven();
        case MapPlace::Poker: return Card();
        case MapPlace::GunShop: return IconShape(Icon::Pistol);
        case MapPlace::Outfitter: return Shirt();
        case MapPlace::Boss: return Skull();
        case MapPlace::Waves: return Swords();
        case MapPlace::Quest: return Exclamation();
        case MapPlace::TimedQuest: return Stopwatch();
        case MapPlace::Property: return IconShape(Icon::Home);
        case MapPlace::Course: return Flag();
    }
    return Exclamation();
}

// Tells a kind by the sprite's address, which relies on SignOf giving the same sprite for a kind
// every time. A mark without an image is of no kind.
bool IsMarkOf(const game::MarkForMiniMap& mark, MapPlace kind) {
    return mark.IconImage && mark.IconImage.Get() == &SignOf(kind);
}

/// The kind of stand for a vehicle that a respawner keeps parked there; none for cars, which stand everywhere.
std::optional<MapPlace> StandOf(const game::ObjectRespawner& respawner) {
    // A respawner without a prefab, or with a prefab that holds no vehicle, is no stand.
    const Ref<game::DrivableVehicle> vehicle =
        respawner.ObjectPrefab ? respawner.ObjectPrefab->Find<game::DrivableVehicle>() : nullptr;
    if (!vehicle) return std::nullopt;
    switch (vehicle->GetVehicleType()) {
        case game::VehicleType::Copter: return MapPlace::Helipad;
        case game::VehicleType::Aircraft: return MapPlace::Airfield;
        case game::VehicleType::Tank: return MapPlace::Tank;
        case game::VehicleType::Mech: return MapPlace::Mechs;
        case game::VehicleType::Motorbike:
        case game::VehicleType::Bicycle: return MapPlace::Bikes;
        default: return std::nullopt;
    }
}

// Only the clothes shop is an outfitter; a door of any other type counts as a gun shop.
MapPlace ShopOf(const game::OpenShop& door) {
    return door.typeShop == game::TypeShop::Clothes_Accessory ? MapPlace::Outfitter : MapPlace::GunShop;
}

// Poker is what remains: no manager in the scenes, an index past the end of its list, or a game of
// another class all lead to it. The test against the count has to come before the entry is read.
MapPlace GameOf(const game::EnterGambleButton& zone) {
    const Ref<game::MinigameManager> games = FindInScenes<game::MinigameManager>(Search::IncludeInactive);
    const bool slots = games && zone.miniGameIndex < engine::Count(games->miniGames) &&
                       engine::At(games->miniGames, zone.miniGameIndex).gamble.As<game::SlotMachineManager>();
    return slots ? MapPlace::Slots : MapPlace::Poker;
}

/// A place of the city and the kind of its mark.
struct Place {
    MapPlace Kind;
    Vec3 Position;
};

template <class T>
std::vector<Ref<T>> Everywhere() {
    // Objects that are switched off count as well, so a place gets its sign even if it is inactive
    // when the marks are made.
    return FindAllInScenes<T>(Search::IncludeInactive);
}

// Each object found gives one place of its own, so two bikes side by side are still two places
// here; OneToAStand merges them later. A club is placed at its trigger point if it has one, and
// otherwise at the club itself.
std::vector<Place> PlacesOfTheCity() {
    std::vector<Place> places;
    for (const Ref<game::ObjectRespawner>& respawner : Everywhere<game::ObjectRespawner>()) {
        if (const std::optional<MapPlace> stand = StandOf(*respawner))
            places.push_back({*stand, respawner->Host().Position()});
    }
    for (const Ref<game::GarageSensor>& garage : Everywhere<game::GarageSensor>())
        places.push_back({MapPlace::Garage, garage->Host().Position()});
    for (const Ref<game::ClubExterior>& club : Everywhere<game::ClubExterior>()) {
        const Object& door = club->triggerPoint ? club->triggerPoint->Host() : club->Host();
        places.push_back({MapPlace::Club, door.Position()});
    }
    for (const Ref<game::OpenShop>& door : Everywhere<game::OpenShop>())
        places.push_back({ShopOf(*door), door->Host().Position()});
    for (const Ref<game::EnterGambleButton>& zone : Everywhere<game::EnterGambleButton>())
        places.push_back({GameOf(*zone), zone->Host().Position()});
    for (const Ref<game::LevelCourse>& course : Everywhere<game::LevelCourse>())
        places.push_back({MapPlace::Course, course->Host().Position()});
    return places;
}

// Height is left out, as the map is seen from above: a helipad 30 metres over its mark is at
// distance 0. A distance of exactly the limit is not near.
bool IsNear(const Place& one, const Place& other, float metres) {
    return Distance(one.Position.XZ(), other.Position.XZ()) < metres;
}

/// The places without a mark of their kind nearby, such as the helipad, which is a landmark.
std::vector<Place> Unmarked(const std::vector<Place>& places) {
    // The marks are read from the scenes at this moment, so those placed later are not taken into
    // account. A mark counts for its own kind only, so a shop's sign does not keep a garage beside
    // it from getting one.
    std::vector<Place> marked;
    for (const Ref<game::MarkForMiniMap>& mark : Everywhere<game::MarkForMiniMap>()) {
        for (const MapPlaceLook& look : kLooks) {
            if (IsMarkOf(*mark, look.Kind)) marked.push_back({look.Kind, mark->Host().Position()});
        }
    }
    std::vector<Place> unmarked;
    for (const Place& place : places) {
        const bool known = std::ranges::any_of(
            marked, [&](const Place& mark) { return mark.Kind == place.Kind && IsNear(mark, place, kMarkedMetres); });
        if (!known) unmarked.push_back(place);
    }
    return unmarked;
}

/// Places of a kind side by side, such as two planes on the apron, as one in their middle.
std::vector<Place> OneToAStand(const std::vector<Place>& places) {
    std::vector<std::vector<Place>> stands;
    for (const Place& place : places) {
        const auto stand = std::ranges::find_if(stands, [&](const std::vector<Place>& each) {
            // Measured from the stand's first place, not from its middle, so a stand cannot creep
            // along a row. Of places at 0, 20 and 40 metres, the second joins the first, while the
            // third is 40 from it and starts a stand of its own. The outcome therefore depends on
            // the order of the list.
            return each.front().Kind == place.Kind && IsNear(each.front(), place, kStandMetres);
        });
        if (stand == stands.end()) {
            stands.push_back({place});
        } else {
            stand->push_back(place);
        }
    }
    std::vector<Place> middles;
    for (const std::vector<Place>& stand : stands) {
        Vec3 middle;
        // Adds up the mean share by share: two places at 100 and 120 give 50 + 60 = 110.
        for (const Place& place : stand) middle += place.Position / static_cast<float>(stand.size());
        middles.push_back({stand.front().Kind, middle});
    }
    return middles;
}

/// Moves places that are nearer each other than a sign is wide apart until their signs no longer cover each other,
/// as the shops' doors and the games' zones beside the start are.
void SpreadApart(std::vector<Place>& places) {
    // Pushing one pair apart can move a place towards a third, so the rounds repeat until one of
    // them moves nothing. The limit ends the work for a crowd that does not settle, whose signs
    // may then still overlap. Marks that were on the map before take no part.
    for (int round = 0; round < kSpreadRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                Vec3& one = engine::At(places, i).Position;
                Vec3& other = engine::At(places, j).Position;
                // With the height at 0, the push moves places over the ground only, and each keeps
                // its own height.
                const Vec3 apart = Vec3{other.x - one.x, 0, other.z - one.z};
                const float distance = apart.Length();
                if (distance >= kSignMetres) continue;
                // Two places on one spot have no direction between them, and dividing by 0 would
                // spoil both positions, so a fixed direction stands in.
                const Vec3 way = distance > 0 ? apart / distance : Vec3::Right();
                // Each place takes half of what is missing: two that are 10 metres apart move 15
                // each, which makes 40.
                const Vec3 push = way * ((kSignMetres - distance) / 2);
                one -= push;
                other += push;
                moved = true;
            }
        }
        if (!moved) return;
    }
}

}  // namespace

// A view of the table itself, not a copy; it stays valid for as long as the program runs.
std::span<const MapPlaceLook> MapPlaces() {
    return kLooks;
}

const MapPlaceLook& LookOf(MapPlace kind) {
    return *std::ranges::find(kLooks, kind, &MapPlaceLook::Kind);
}

// Painted from the back: an ink disc of 48, a disc of 43 that leaves a dark rim of 5, then the
// pictogram in ink. The look's colour is not painted in; the legend and StyleMark give it to
// whatever shows the sign. The kind's name in the sprite's name keeps the signs apart.
Sprite& SignOf(MapPlace kind) {
    const std::string name = std::string("MapSign") + LookOf(kind).Name;
    return PaintedSprite(name, kSignPixels, kSignPixels, [kind](Painter& painter) {
        painter.Fill(Shape::Disc(kMiddle, 48), kInk)
            .Fill(Shape::Disc(kMiddle, 43))
            .Fill(Pictogram(kind).Scaled(kPictogramShare), kInk);
    });
}

// The image set here is also what lets Unmarked recognise the mark, so a place that is styled this
// way beforehand gets no second sign. SortLayer is left to the caller.
void StyleMark(game::MarkForMiniMap& mark, MapPlace kind) {
    mark.IconImage = SignOf(kind);
    mark.Color = LookOf(kind).Colour;
    mark.IconScale = kSignMetres;
}

void MarkPlaces() {
    // The order matters: places are compared with the marks at their true positions, and
    // neighbours of a kind are merged before SpreadApart can carry them away from each other.
    std::vector<Place> places = OneToAStand(Unmarked(PlacesOfTheCity()));
    SpreadApart(places);
    // AddMap creates this object without an offset, so the places' positions in the world can
    // serve as local ones. The lookup is not checked, so the map must be there by now.
    Object& marks = *FindObject("Map/Marks");
    for (const Place& place : places) {
        auto& mark = marks.CreateChild(LookOf(place.Kind).Name, place.Position).Add<game::MarkForMiniMap>();
        StyleMark(mark, place.Kind);
        mark.SortLayer = kPlaceMarkLift;
    }
}

}  // namespace sample::ui
