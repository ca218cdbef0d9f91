/*
 * Builds both ends of the passage into the club, each for its own scene. AddClubDoor sets up the
 * city's side: the house, the door with its trigger and exit point, and the LocationsManager with
 * its black screen. BuildClubScene fills the inside with the room, lights, music, visitors and way
 * out. The two sides meet only in the shared assets: ClubInfo names the scene and holds ClubMap,
 * and both ends are given the same ClubInfo. Positions inside are offsets from places::kClubRoom.
 */
#include "sample/places/club.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/enum.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/control_names.h"
#include "game/core/shell/constants.h"
#include "game/npc/body/base_npc.h"
#include "game/world/locations/club_exterior.h"
#include "game/world/locations/club_interior.h"
#include "game/world/locations/location_info.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/locations/map_of_interest_points.h"
#include "game/world/movers/real_fixed_joint.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/city/parts/site.h"
#include "sample/kit/layers.h"
#include "sample/kit/palette.h"
#include "sample/people/npc_controllers.h"
#include "sample/people/npcs.h"
#include "sample/places/movers.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kFadeSeconds = 0.6f;
// The middle of the house at pavement level. It is 10 deep along world x, so its front lies at x =
// 350, facing west.
constexpr Vec3 kHouse{355, places::kPavement, 100};
constexpr Vec3 kHouseSize{12, 6, 10};  ///< across the door, up, and deep
// Across, up, and the thickness of the trigger. Only the first two are used for the painted doors.
constexpr Vec3 kDoorSize{2.2f, 2.6f, 1};

// The clear space inside; walls, floor and ceiling are added outside it.
constexpr Vec3 kRoomSize{24, 7, 18};
constexpr float kWall = 0.5f;
/// Inside, by the door in the west wall, and far enough from its trigger that arriving does not leave again.
constexpr Vec3 kEnterOffset{-7, 0, 0};
// Gives x = -11.5. The trigger is 1 m thick, so it fills the strip from the wall at -12 to -11, 4
// m short of the arrival point at -7.
constexpr Vec3 kExitTriggerOffset{-kRoomSize.x / 2 + 0.5f, 0, 0};

/// Where the standing visitors are put, in order, relative to the room's middle, with the way that they face.
constexpr Spot kSpawns[] = {
    {{-3, 0, 6.5f}, 0},  {{0, 0, 6.5f}, 0}, {{3, 0, 6.5f}, 0},    {{-1, 0, -2}, 90},
    {{2, 0, 1.5f}, 270}, {{4, 0, -6}, 90},  {{-5, 0, -5.5f}, 45}, {{6, 0, 6}, 90},
};

struct Interest {
    Vec3 Offset;
    InterestPoint::InterestType Type;
};
using enum InterestPoint::InterestType;
/// The bar, the stage and the middle of the floor are worth watching; the rest are ways between.
constexpr Interest kInterests[] = {
    {{-1, 0, 5.5f}, WatchingPoint}, {{6, 0, 0}, WatchingPoint}, {{0, 0, 0}, WatchingPoint}, {{-6, 0, -6}, MovePoint},
    {{5, 0, -6}, MovePoint},        {{-6, 0, 4}, MovePoint},    {{5, 0, 5}, MovePoint},     {{-3, 0, -1}, MovePoint},
};

constexpr Color kDanceTiles[] = {kPink, kCyan, kPurple, kYellow};
constexpr int kDanceTilesPerSide = 4;
// The spacing of the tiles; each is painted 0.1 smaller, which leaves a dark joint.
constexpr float kDanceTile = 1.9f;

struct Lamp {
    Vec3 Offset;
    Color Tint;
};
constexpr Lamp kLamps[] = {
    {{-6, 6, 0}, kPink}, {{6, 6, 0}, kCyan}, {{0, 6, 6}, kYellow}, {{0, 6, -6}, kPurple}, {{0, 3, 0}, kWhite},
};
constexpr float kLampRange = 14;

// Starts out empty. AddInterestPoints fills it when the club's scene is built, while ClubInfo can
// already refer to it in the city.
MapOfInterestPoints& ClubMap() {
    return SharedAsset<MapOfInterestPoints>("Places/ClubMap", [](MapOfInterestPoints&) {});
}

LocationInfo& ClubInfo() {
    return SharedAsset<LocationInfo>("Places/Club", [](LocationInfo& info) {
        // The name is taken from the enum, so it follows the enumerator if that is renamed.
        info.locationSceneName = EnumName(Constants::Scenes::Club);
        info.map = ClubMap();
    });
}

/// The trigger stands in front of its parent's point, across the way in.
TriggerPoint& AddDoorTrigger(Object& parent, std::string name, Vec3 localPosition, Quat localRotation) {
    Object& door = parent.CreateChild(std::move(name), localPosition, localRotation);
    door.SetLayer(layers::kIgnoreRays);
    auto& box = door.Add<BoxCollider>();
    box.SetTrigger(true);
    // Raised by half its height, the box stands on its object's origin, from 0 to 2.6 m. Callers
    // can therefore pass a point on the floor.
    box.SetCenter({0, kDoorSize.y / 2, 0});
    box.SetSize(kDoorSize);
    auto& trigger = door.Add<TriggerPoint>();
    trigger.m_Once = false;  // the door works every time
    return trigger;
}

void AddSign(Object& parent, Vec3 position, Quat rotation) {
    Mesh& sign = SharedMesh("Places/ClubSign", [](MeshBuilder& mesh) {
        mesh.Paint(kPink).Box({0, 0, 0}, {6, 0.25f, 0.2f}).Box({0, 1.3f, 0}, {6, 0.25f, 0.2f});
        mesh.Paint(kCyan).Box({-2.8f, 0.65f, 0}, {0.25f, 1.1f, 0.2f}).Box({2.8f, 0.65f, 0}, {0.25f, 1.1f, 0.2f});
        // Five bars at x = -2, -1, 0, 1 and 2, inside the frame.
        for (int bar = 0; bar < 5; ++bar) mesh.Paint(kYellow).Box({-2 + bar * 1.0f, 0.65f, 0}, {0.3f, 0.6f, 0.2f});
    });
    Object& object = parent.CreateChild("Sign", position, rotation);
    // An unlit material keeps the sign bright at any hour; the real light comes from the lamp
    // below, which hangs 1 m in front of the sign.
    AddModel(object, sign, materials::Unlit()).Shadow = ShadowCasting::None;
    auto& glow = object.CreateChild("Glow", {0, 0.6f, 1}).Add<Light>();
    glow.Color = kPink;
    glow.Range = 9;
}

void AddHouse(Object& parent) {
    Site site(parent, "ClubHouse", kHouse);
    // Turned by 270 degrees, the local +z points west. Everything in the lambda can treat +z as
    // the front of the house.
    site.At({}, 270, [&] {
        site.Block(kNavy, {}, {kHouseSize.x, kHouseSize.y, kHouseSize.z});
        // No opening is cut: the door is a 0.06 thick panel on the front of a closed block. The
        // hero gets in through the trigger that AddClubDoor puts before it.
        site.Shell.Paint(kBlack).Box({0, kDoorSize.y / 2, kHouseSize.z / 2 + 0.03f}, {kDoorSize.x, kDoorSize.y, 0.06f});
        site.Shell.Paint(kGold)
            .Box({0, kDoorSize.y + 0.1f, kHouseSize.z / 2 + 0.05f}, {kDoorSize.x + 0.4f, 0.2f, 0.1f})
            .Paint(kDarkGrey)
            .Tile({0, 0.02f, kHouseSize.z / 2 + 2}, {4, 4});
    });
    site.Finish();
    // The sign is a child of the parent and not of the site, so it needs the world position and
    // the same turn of 270 degrees spelled out. Its lower edge clears the gold lintel, whose top
    // is at 2.8 m.
    AddSign(parent, kHouse + Vec3{-kHouseSize.z / 2 - 0.2f, kDoorSize.y + 0.8f, 0}, Quat::Euler(0, 270, 0));
}

void AddBlackScreen(LocationsManager& manager) {
    Object& canvas = ui::GameCanvas();
    Image& black = ui::AddImage(canvas, "BlackScreen", ui::Filling(), nullptr, Color::Clear());
    // Starts inactive as well as clear, so nothing covers the screen until the manager turns it
    // on.
    black.Host().SetActive(false);
    Image& spinner = ui::AddIcon(black.Host(), ui::Centred(ui::kBottomRight, {-90, 90}, {80, 80}), Icon::Reload);
    // Switched off separately from the screen that it sits on, so that the manager can darken the
    // view without showing it.
    spinner.Host().SetActive(false);
    manager.blackScreen = black;
    manager.spinner = spinner.Host();
    // Found by name on the canvas, so the HUD has to be there before the club's door is added.
    manager.uiGame = canvas.FindChild(control_names::kHud);
    manager.uiMain = ui::Sheet(ui::HudSheet::Displays);
}

/// A visitor who walks between the points of interest: a passer-by of the city with the visitor's controller.
Object& WalkingVisitor(int lookIndex) {
    const std::string path = fmt::format("People/Visitors/Walker{}", lookIndex);
    // The first call for a look builds and publishes the visitor; later calls get that same one
    // back.
    if (const Ref<Object> known = Resources::Known(path).As<Object>()) return *known;
    // A clone, because changing the controllers on the template itself would change the city's
    // passers-by too.
    Object& visitor = NpcTemplate(NpcRole::Civilian, lookIndex).Clone();
    visitor.SetName(path.substr(path.rfind('/') + 1));
    // Only the link of type Simple is swapped. The others keep the controllers that they had.
    for (auto& link : visitor.Get<BaseNPC>().Controllers) {
        if (link.ControllerType == BaseNPC::NPCControllerType::Simple) link.Controller = VisitorController();
    }
    Resources::Publish(path, visitor);
    return visitor;
}

std::vector<Ref<Object>> VisitorTemplates() {
    std::vector<Ref<Object>> visitors;
    const int looks = Count(LooksOf(NpcRole::Civilian));
    // Even looks get the walking controller and odd ones are the city's own templates, unchanged.
    // With three looks, 0 and 2 walk.
    for (int look = 0; look < looks; ++look) {
        // Every other one stands where it is put, and the rest walk about.
        visitors.emplace_back(look % 2 == 0 ? WalkingVisitor(look) : NpcTemplate(NpcRole::Civilian, look));
    }
    return visitors;
}

void BuildRoom(Object& parent) {
    const Vec3 half = kRoomSize / 2;
    Site site(parent, "ClubRoom", places::kClubRoom);
    // Block places a shape by its foot, so one at -1 that is 1 high has its top at 0. The extra
    // two wall widths carry the floor out under the walls.
    site.Block(kBlack, {0, -1, 0}, {kRoomSize.x + 2 * kWall, 1, kRoomSize.z + 2 * kWall}, layers::kTerrain);
    site.Block(kNavy, {0, kRoomSize.y, 0}, {kRoomSize.x + 2 * kWall, kWall, kRoomSize.z + 2 * kWall});
    for (const float side : {-1.0f, 1.0f}) {
        // Shifted outward by half a wall, so the inner face lies exactly at the room's half size,
        // at 12 m here.
        site.Block(kPurple, {side * (half.x + kWall / 2), 0, 0}, {kWall, kRoomSize.y, kRoomSize.z});
        site.Block(kNavy, {0, 0, side * (half.z + kWall / 2)}, {kRoomSize.x, kRoomSize.y, kWall});
    }
    // Spans z from 7.2 to 8.4. The first three spawn points, at z = 6.5 and facing +z, stand right
    // in front of it.
    site.Block(kWood, {-1, 0, half.z - 1.2f}, {10, 1.1f, 1.2f});  // the bar
    site.Block(kGunmetal, {half.x - 2.5f, 0, 0}, {5, 0.6f, 10});  // the stage
    // The exit lies in the west wall, so the door's width runs along z here and the panel's
    // thickness along x.
    site.Shell.Paint(kGold).Box({-half.x + 0.05f, kDoorSize.y / 2, 0}, {0.1f, kDoorSize.y, kDoorSize.x});
    for (int row = 0; row < kDanceTilesPerSide; ++row) {
        for (int column = 0; column < kDanceTilesPerSide; ++column) {
            // The 1.5 centres four tiles on the room's middle, at -2.85, -0.95, 0.95 and 2.85. It
            // is half of kDanceTilesPerSide less one, and must change with it.
            const Vec3 centre{(column - 1.5f) * kDanceTile, 0.02f, (row - 1.5f) * kDanceTile};
            // Colours run along diagonals, so tiles that share an edge differ: row 1, column 3
            // wraps round to index 0, pink.
            site.Shell.Paint(At(kDanceTiles, (row + column) % Count(kDanceTiles)))
                .Tile(centre, Vec2::One() * (kDanceTile - 0.1f));
        }
    }
    site.Finish();
    for (const auto& [offset, tint] : kLamps) {
        auto& lamp = parent.CreateChild("Lamp", places::kClubRoom + offset).Add<Light>();
        lamp.Color = tint;
        lamp.Range = kLampRange;
    }
}

void AddMusic(Object& parent) {
    Object& speakers = parent.CreateChild("Speakers", places::kClubRoom + Vec3{kRoomSize.x / 2 - 1, 2, 0});
    auto& music = speakers.Add<SoundSource>();
    music.SetClip(ClipOf(Sound::LoungeMusic));
    music.Loop = true;
    music.PlayOnEnable = true;
    music.Spatial = true;
    music.Volume = 0.8f;
}

/// A mirror ball over the floor, with a light that circles it.
Object& AddMirrorBall(Object& parent) {
    Object& pivot = parent.CreateChild("MirrorBall", places::kClubRoom + Vec3{0, 5.2f, 0});
    Spin(pivot, 60);
    AddModel(pivot, SharedMesh("Places/MirrorBall", [](MeshBuilder& mesh) {
                 // The rod is 1.8 long from the ball's middle at 5.2 m, so it ends at the ceiling,
                 // 7 m up.
                 mesh.Paint(kSteel)
                     .Box({0, 0.9f, 0}, {0.05f, 1.8f, 0.05f})
                     .Paint(kLightGrey)
                     .BevelledBox({}, Vec3::One() * 0.9f, 0.25f);
             }));
    // A child of the spinning pivot, 3 m out, so the turning alone carries it round the floor. It
    // is returned because the light arm needs it as a target.
    Object& spot = pivot.CreateChild("Spot", {3, -1.5f, 0});
    auto& light = spot.Add<Light>();
    light.Color = kCyan;
    light.Range = 6;
    return spot;
}

/// A stage light on an arm that follows the circling spot.
void AddLightArm(Object& parent, Object& spot) {
    // The bone runs from 0 to 1 along z, with its joint at the origin. That is why each next part
    // hangs at {0, 0, 1}.
    Mesh& bone = SharedMesh("Places/ArmBone", [](MeshBuilder& mesh) {
        mesh.Paint(kGold).Box({0, 0, 0.5f}, {0.18f, 0.18f, 1});
    });
    // The 0.6 is the height of the stage, on which the arm stands.
    const Vec3 base = places::kClubRoom + Vec3{kRoomSize.x / 2 - 2.5f, 0.6f, -3};
    Object& plinth = parent.CreateChild("ArmBase", base);
    AddModel(plinth, SharedMesh("Places/ArmBase", [](MeshBuilder& mesh) {
                 mesh.Paint(kGunmetal).Box({0, 0.5f, 0}, {0.5f, 1, 0.5f});
             }));
    // Upper arm, forearm and hand form a chain of children, so turning one joint carries the parts
    // after it. The arm spans 2 m while the spot stays about 7 m off, so the hand can point at it
    // but not get there.
    Object& upper = parent.CreateChild("UpperArm", base + Vec3{0, 1, 0});
    Object& forearm = upper.CreateChild("Forearm", {0, 0, 1});
    Object& hand = forearm.CreateChild("Hand", {0, 0, 1});
    for (Object* part : {&upper, &forearm}) AddModel(*part, bone);
    AddModel(hand,
             SharedMesh("Places/ArmLamp",
                        [](MeshBuilder& mesh) {
                            mesh.Paint(kLamplight).Box({0, 0, 0.1f}, {0.3f, 0.3f, 0.25f});
                        }),
             materials::Unlit());

    auto& arm = upper.Add<RealFixedJoint>();
    arm.Forearm = forearm;
    arm.Hand = hand;
    arm.Target = spot;
    arm.RooTransform = plinth;
    // The bones' models lie along their own forward axes already.
    arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = {};
    arm.elbowAngle = 20;
}

void AddInterestPoints(Object& parent, ClubInterior& interior) {
    Object& markers = parent.CreateChild("InterestPoints");
    std::vector<Ref<InterestPointBackup>> backups;
    for (const auto& [offset, type] : kInterests) {
        auto& marker = markers.CreateChild("Point", places::kClubRoom + offset).Add<InterestPointBackup>();
        marker.Interest = type;
        backups.emplace_back(marker);
    }
    // Each leads on to the next, round the room.
    for (int index = 0; index < Count(backups); ++index) {
        // Needs all markers to exist, hence the second loop. The remainder closes the ring: with
        // eight points, index 7 leads back to 0, so no point is a dead end.
        At(backups, index)->connections = {At(backups, (index + 1) % Count(backups))};
    }
    // Comes after the links are set, since the backups carry them into the map.
    ClubMap().Serialize(backups);
    interior.mapOfInterestPoints = ClubMap();
}

}  // namespace

void AddClubDoor(Object& world) {
    Object& places = world.CreateChild("Places");
    auto& manager = places.Add<LocationsManager>();
    manager.timeForDimming = kFadeSeconds;
    AddBlackScreen(manager);
    AddHouse(places);

    const Quat facingOut = Quat::Euler(0, 270, 0);
    // Half the trigger's thickness in front of the house, at x = 349.5, so the box fills the strip
    // from the wall at 350 to 349.
    auto& door = places.CreateChild("ClubDoor", kHouse + Vec3{-kHouseSize.z / 2 - kDoorSize.z / 2, 0, 0}, facingOut)
                     .Add<ClubExterior>();
    door.triggerPoint = AddDoorTrigger(door.Host(), "Trigger", {}, {});
    door.exitPoint = door.Host().CreateChild("ExitPoint");
    // Set in world coordinates, though the point is a child of the turned door. At x = 345 it lies
    // 4 m clear of the trigger, so coming out does not lead straight back in.
    door.exitPoint->SetPosition(places::kClubExit.Position);
    door.exitPoint->SetRotation(places::kClubExit.Rotation());
    door.locationInfo = ClubInfo();
}

void BuildClubScene() {
    Object& club = Object::Create("Club");
    BuildRoom(club);
    AddMusic(club);
    // The ball has to be built first, because the arm follows the spot that it returns.
    AddLightArm(club, AddMirrorBall(club));

    auto& interior = club.Add<ClubInterior>();
    interior.locationInfo = ClubInfo();
    interior.visitorPrefabs = VisitorTemplates();
    for (const Spot& spawn : kSpawns) {
        interior.spawnPoints.emplace_back(
            club.CreateChild("SpawnPoint", places::kClubRoom + spawn.Position, spawn.Rotation()));
    }
    // Tied to the table, so that the number of standing visitors keeps in step with the places for
    // them.
    interior.MaxStaticVisitors = Count(kSpawns);
    interior.CollisionDetectionLayes = layers::kSolids;
    // Facing 90 degrees looks along +x, into the room and away from the door in the west wall.
    interior.enterPoint = club.CreateChild("EnterPoint", places::kClubRoom + kEnterOffset, Quat::Euler(0, 90, 0));
    interior.triggerPoint =
        AddDoorTrigger(club, "ExitTrigger", places::kClubRoom + kExitTriggerOffset, Quat::Euler(0, 90, 0));
    AddInterestPoints(club, interior);
}

}  // namespace sample
