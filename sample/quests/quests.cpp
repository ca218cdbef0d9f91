/*
 * Wires the quest system into scenes that already hold its managers. AddQuests looks the managers
 * up, gives the GameEventManager its trigger templates, marks, sounds and HUD, and then builds the
 * quest nodes and turns them into the text that the manager reads. The lookups are dereferenced at
 * once, so the managers and the named resources must exist before it runs. The order inside
 * matters too: containers come before the nodes that go into them, and the nodes before the text
 * made from them.
 */
#include "sample/quests/quests.h"

#include "engine/content/text_asset.h"
#include "engine/physics/colliders.h"
#include "engine/ui/groups.h"
#include "engine/ui/slider.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/screen/mark_lists.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/marks/screen/ui_mark_view.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/hud/spying_slider.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/points/quest_points.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "sample/arsenal/arsenal.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/models.h"
#include "sample/pick_ups/pick_up_models.h"
#include "sample/quests/quest_list.h"
#include "sample/quests/quest_pages.h"
#include "sample/quests/quest_tree.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/icons.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/painter.h"
#include "sample/ui/shape.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"
#include "sample/vehicles/cars.h"

namespace sample {
namespace {

using namespace ui;

constexpr float kStartReach = 1.5f;  ///< metres around a start point that start its quest
constexpr float kPointReach = 2;     ///< metres around a reach point
constexpr float kVehiclePointReach = 4;
constexpr float kMarkLift = 2;  ///< above the other marks
constexpr int kSignPixels = 64;
/// The quest's screen mark, in canvas units, and how it pulses.
constexpr Vec2 kQuestMarkSize{64, 64};
constexpr Vec2 kDistanceLabelSize{160, 36};
constexpr float kQuestMarkLift = 3;    ///< metres above the target
constexpr float kPulseSeconds = 0.6f;  ///< from one colour to the other
constexpr Color kPulseDim = Color::Hex(0xFFE3A0);

/// A pooled trigger with a glowing beacon, which the player sees from afar.
template <class Point>
Point& PointTemplate(const std::string& name, float reach, Color color) {
    // The three kinds of point differ only in name, reach, colour and the Point component, so a
    // change here reaches all of them.
    return SharedTemplate("Quests/" + name,
                          [&](Object& root) {
                              // The root carries the trigger, so the layer is set on it and not on
                              // the beacon, which is only a look.
                              root.SetLayer(layers::kIgnoreRays);
                              auto& trigger = root.Add<SphereCollider>();
                              trigger.SetRadius(reach);
                              trigger.SetTrigger(true);
                              Object& beacon = root.CreateChild("Beacon");
                              // The beacon is as wide as the trigger reaches but keeps one height:
                              // a start point scales it by 1.5 across and a vehicle point by 4,
                              // both by 1.5 upward.
                              beacon.SetLocalScale({reach, 1.5f, reach});
                              MeshRenderer& look = AddModel(
                                  beacon, SharedMesh("PickUps/Beacon", pick_up_models::Beacon), materials::Veil());
                              // The beacon's mesh and material are shared, so the colour goes on
                              // this renderer as an override. Painting the mesh or the material
                              // instead would tint the other points as well.
                              look.Overrides.SetColor(kMainColor, color);
                              look.Shadow = ShadowCasting::None;
                              root.Add<Point>();
                          })
        .template Get<Point>();
}

Sprite& QuestMarkSprite() {
    // Later fills cover earlier ones, so the order makes the picture. The accent disc of radius 40
    // over the ink disc of radius 48 leaves a rim 8 units wide.
    return PaintedSprite("MapQuest", kSignPixels, kSignPixels, [](Painter& painter) {
        painter.Fill(Shape::Disc({50, 50}, 48), kInk).Fill(Shape::Disc({50, 50}, 40), kAccent);
        // The bar from 38 to 82 and the dot centred at 26 make an exclamation mark, with a gap of
        // 5 units between them, as the dot ends at 33.
        painter.Fill(Shape::Box({44, 38}, {56, 82}, 3), kInk).Fill(Shape::Disc({50, 26}, 7), kInk);
    });
}

/// The mark over the marked quest's target, with the distance to it.
void AddQuestMark() {
    UIMarkManager& manager = *FindInScenes<UIMarkManager>();
    Object& root = AddWidget(*manager.m_MarkParent, "QuestMark", Centred(kCentre, {}, kQuestMarkSize));
    auto& view = root.Add<UIMarkView>();
    view.m_Image = AddImage(root, "Icon", Filling(), QuestMarkSprite());
    view.m_CanvasGroup = root.Add<FadeGroup>();
    // The label hangs under the icon: its centre lies half its height, 18 units, below the icon's
    // bottom edge, so its top just touches that edge.
    view.m_DistanceLabel =
        AddLabel(root, "Distance", Centred(kBottom, {0, -kDistanceLabelSize.y / 2}, kDistanceLabelSize), "",
                 {.Size = 30, .Shadow = true});
    view.m_ColorA = PaletteColorOf("QuestMarkBright", Color::White());
    view.m_ColorB = PaletteColorOf("QuestMarkDim", kPulseDim);
    // The curve rises from 0 to 1 in 0.6 seconds, and the ping-pong wrap runs it back again, so a
    // full pulse takes 1.2 seconds. At 0.9 seconds it is at 0.5 on its way down. Without the wrap
    // the mark would not return to its first colour smoothly.
    view.m_Curve = Curve::Linear(0, 0, kPulseSeconds, 1);
    view.m_Curve.Wrap = CurveWrap::PingPong;
    root.SetActive(false);
    // The manager gets this very object, not a template to copy, so there is one such mark for
    // whichever quest is marked.
    manager.m_StaticMark.mark = view;
    manager.m_StaticMark.offset = {0, kQuestMarkLift, 0};
}

void AddMarkLooks() {
    AddQuestMark();
    const Ref<MarkListBase> marks = Resources::Known("UI/Marks").As<MarkListBase>();
    // The offset lifts the icon over its target and is larger for a car, 2.6 against 1.6, as is
    // the distance at which it hides, 4 against 2.
    marks->Add({.markType = kPickupMarkType,
                .icon = SpriteOf(Icon::Pin),
                .color = kAccent,
                .offset = {0, 1.6f},
                .hideDistance = 2});
    marks->Add({.markType = kVehicleMarkType,
                .icon = SpriteOf(Icon::Car),
                .color = kAccent,
                .offset = {0, 2.6f},
                .hideDistance = 4});
    // The arrows go by the same two types as the marks above. A new type needs an entry in both
    // lists, with the same colour if its arrow is to match its icon.
    const Ref<ArrowListBase> arrows = Resources::Known("UI/Arrows").As<ArrowListBase>();
    arrows->Add({kPickupMarkType, kAccent});
    arrows->Add({kVehicleMarkType, kAccent});
}

void AddQuestSounds() {
    PointSoundManager& sounds = *FindInScenes<PointSoundManager>();
    // The clips are appended, so those that the manager already holds stay.
    sounds.AudioClips.push_back({.name = "QwestFailed", .clip = ClipOf(Sound::Fail)});
    sounds.AudioClips.push_back({.name = "GetAchievment", .clip = ClipOf(Sound::Achievement)});
}

}  // namespace

// The layer is set after StyleMark, so the lift stands whatever the general style chooses.
void StyleQuestMark(MarkForMiniMap& mark) {
    StyleMark(mark, MapPlace::Quest);
    mark.SortLayer = kMarkLift;
}

void AddQuests(Object& world) {
    GameEventManager& manager = *FindInScenes<GameEventManager>();
    // Start points glow in the accent colour and the points to reach in the money colour, which
    // the moving target's map mark below takes up again.
    manager.QwestStartPrefab = PointTemplate<QwestStart>("QwestStart", kStartReach, kAccent);
    manager.QwestPointPrefab = PointTemplate<QwestPoint>("QwestPoint", kPointReach, kMoney);
    manager.QwestVehiclePointPrefab = PointTemplate<QwestVehiclePoint>("QwestVehiclePoint", kVehiclePointReach, kMoney);
    // The assignment replaces the whole list, so the case becomes the only quest pick-up. Its
    // template must already be among the resources.
    manager.questPickUps = {Resources::Known("PickUps/CasePickUp").As<Object>()->Get<QuestPickUp>()};
    manager.MissionManager = FindInScenes<MissionManager>();
    manager.SpyingQuestVehiclePrefab = CarTemplate(CarModel::Van).Get<DrivableVehicle>();
    manager.SpyingQuestDuration = quests::kTailSeconds;
    manager.SpyingSlider = AddSpyingBar();
    AddMarkLooks();
    AddQuestSounds();
    AddQuestPages(manager, world);

    // AddQuestTree puts the quests' map marks under this object, so it has to exist before the
    // tree is built.
    Object& marks = world.CreateChild("QuestMarks");
    manager.MapMarksListTransform = marks;
    auto& moving = world.CreateChild("QuestTargetMark").Add<MarkForMiniMap>();
    StyleQuestMark(moving);
    // This overrides the colour from StyleQuestMark and so must follow it; otherwise the target
    // would look like a quest's start.
    moving.Color = kMoney;
    manager.MMMark = moving;

    // The maker sits under the manager and the nodes under the maker, so the whole authoring tree
    // can be found from the manager.
    auto& maker = manager.Host().CreateChild("QwestMaker").Add<QwestMaker>();
    Object& container = maker.Host().CreateChild("Quests");
    auto& calls = world.CreateChild("SpontaneousQuests").Add<StartSpontaiousQuest>();
    // This call fills the container as well as returning the phone quest's roots, so it is needed
    // even for the quests that the phone never offers.
    calls.spontaneousQuestBranches = AddQuestTree(container, marks);
    calls.timeBeforQuestRun = quests::kCallRound;
    calls.bunchOfWeaponRewards = {WeaponItem(Arm::Rifle), WeaponItem(Arm::Shotgun)};
    // The free car is no prize.
    for (const Ref<GameItemVehicle>& car : FindAllInScenes<GameItemVehicle>(Search::IncludeInactive)) {
        // Inactive cars are searched too, so one that is switched off can still be a reward. A
        // price of 0 leaves a car out, and any other price lets it in.
        if (car->ShopVariables.price != 0) calls.bunchOfVehicleRewards.push_back(car);
    }
    calls.timer = calls.Host().CreateChild("Timer");
    calls.timer->Add<questTimer>();
    manager.startSpontaniousQuest = calls;
    // Rebuild makes the text from the nodes, so it must come after AddQuestTree. Run earlier, it
    // would find the container still empty.
    manager.SerializedQwests =
        SharedAsset<TextAsset>("Texts/DataQwest.json", [&](TextAsset& list) { list.Text = maker.Rebuild(); });
}

}  // namespace sample
