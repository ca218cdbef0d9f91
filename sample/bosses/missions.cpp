/*
 * Builds what the boss missions need: AddBossMissions sets up the manager, its channels, the
 * mission assets and the pages, while BuildBossYard and BuildBossHangar fill one level each.
 * Messages travel over shared GameEvent channels, which listeners turn into method calls on the
 * page controller and the manager. The mission assets and the levels measure from the same
 * MissionPlace::Arena, so hero, boss and rounds land on the floor that BuildLevel lays. Order
 * matters in AddBossMissions: channels and holders are set before AddPages reads them, and the
 * root is switched on last.
 */
#include "sample/bosses/missions.h"

#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/scene_bake.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/slider.h"
#include "game/bosses/ai/decisions.h"
#include "game/bosses/ai/player_transform_tracker.h"
#include "game/bosses/body/boss_manager.h"
#include "game/core/channels/game_event.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/missions/bosses/mission_view_controller.h"
#include "game/missions/bosses/mission_views.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/bosses/bosses.h"
#include "sample/city/parts/site.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/pages.h"
#include "sample/ui/theme.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

// The floor runs from -22 to 22 on x and z. The offsets of hero, boss, rounds, pillars and lamps
// are plain numbers picked to fit inside, so a smaller floor means moving them too.
constexpr Vec3 kFloorSize{44, 8, 44};  ///< across, up to the ceiling, and deep
constexpr float kWall = 1;
constexpr float kTriggerSide = 3;  ///< metres
/// The hero comes in at the south end and the boss waits at the north end, each facing the other.
constexpr Vec3 kHeroOffset{0, 0, -16};
constexpr Vec3 kBossOffset{0, 0, 14};
/// Where the hero comes back after a win: on the same pavement, clear of the start point.
constexpr Vec3 kExitOffset{0, 0, -9};

// Both callers fill this by position, and four fields of one type let a swapped pair compile
// unnoticed, so keep the order.
struct LevelLook {
    Color Floor, Walls, Pillars, Light;
};

/// The boss's rounds: the corners of a square round the middle of the floor.
std::vector<MissionPoint> Rounds(Vec3 arena) {
    std::vector<MissionPoint> points;
    // Neighbouring corners share an x or a z, so going through them in order follows straight
    // sides. Those sides miss the pillars, which reach no further out than x = 10.2. For the
    // brute's arena at (-420, -40, -330) the first point is (-432, -40, -318).
    for (const Vec3 corner : {Vec3{-12, 0, 12}, Vec3{12, 0, 12}, Vec3{12, 0, -4}, Vec3{-12, 0, -4}}) {
        points.push_back({arena + corner});
    }
    return points;
}

// The title is separate text, not derived from the amount, so change both together: 1500 goes with
// "$1500". The name becomes part of the asset's path and must differ from reward to reward.
SimpleReward& Reward(const std::string& name, PlayerInfoType type, int amount, Icon icon, Color tint,
                     std::string title) {
    return SharedAsset<SimpleReward>("Missions/Rewards/" + name, [&](SimpleReward& reward) {
        reward.rewardType = type;
        reward.amount = amount;
        reward.icon = ui::SpriteOf(icon);
        reward.iconColor = tint;
        reward.title = std::move(title);
    });
}

struct MissionRecipe {
    const MissionPlace& Place;
    const char* Title;
    const char* Definition;
    Icon Sign;
    BossKind Boss;
    std::vector<Ref<MissionReward>> Rewards;
};

std::vector<MissionRecipe> Recipes() {
    return {
        {kBruteMission,
         "Brute",
         "A brute has made the old yard under the harbour his own. He smashes the ground close up and fires rings "
         "of bolts from afar.",
         Icon::Fist,
         BossKind::Brute,
         {Reward("BruteMoney", PlayerInfoType::Money, 1500, Icon::Coin, ui::kMoney, "$1500"),
          Reward("BruteExperience", PlayerInfoType::Experience, 300, Icon::Upgrade, ui::kExperience, "300 XP")}},
        {kGunnerMission,
         "Gunner",
         "A gunner holds the hangar below the docks. Keep moving: his rockets land where you stood.",
         Icon::Rocket,
         BossKind::Gunner,
         {Reward("GunnerMoney", PlayerInfoType::Money, 2000, Icon::Coin, ui::kMoney, "$2000"),
          Reward("GunnerGems", PlayerInfoType::Gems, 5, Icon::Gem, ui::kGems, "5"),
          Reward("GunnerExperience", PlayerInfoType::Experience, 400, Icon::Upgrade, ui::kExperience, "400 XP")}},
    };
}

MissionConfigBase& Mission(const MissionRecipe& recipe) {
    // The id ends the asset's path, so ids must be unique. The lambda captures the recipe by
    // reference and has to run while the recipe still exists.
    return SharedAsset<SimpleMission>(std::string("Missions/") + recipe.Place.Id, [&](SimpleMission& mission) {
        const Vec3 arena = recipe.Place.Arena;
        mission.missionId = recipe.Place.Id;
        mission.title = recipe.Title;
        mission.definition = recipe.Definition;
        mission.objective = "Defeat the boss.";
        mission.icon = ui::SpriteOf(recipe.Sign);
        mission.sceneName = recipe.Place.Level;
        // startPosition and exitPosition lie in the city, teleportPosition and bossSpawnPosition
        // in the level. For the brute the hero lands at z = -330 - 16 = -346 and the boss at -330
        // + 14 = -316, 30 metres apart.
        mission.startPosition = {recipe.Place.Start.Position, recipe.Place.Start.Rotation()};
        mission.teleportPosition = {arena + kHeroOffset, Quat{}};
        // Nine metres off is well beyond the trigger's half side of 1.5, so the hero does not come
        // back inside it. The gunner's exit is at z = -96 - 9 = -105, which is also 15 metres from
        // the brute's point at -120.
        mission.exitPosition = {recipe.Place.Start.Position + kExitOffset, Quat::Euler(0, 180, 0)};
        mission.bossSpawnPosition = {arena + kBossOffset, Quat::Euler(0, 180, 0)};
        mission.bossObject = BossTemplate(recipe.Boss).Get<BossManager>();
        mission.m_RewardList = recipe.Rewards;
        mission.m_LevelPoints = Rounds(arena);
    });
}

Object& StartPointTemplate() {
    return SharedTemplate("Missions/StartPoint", [](Object& root) {
        root.SetLayer(layers::kIgnoreRays);
        auto& box = root.Add<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(Vec3::One() * kTriggerSide);
        // Raised by half its side, the trigger stands on the ground, from y = 0 to 3, instead of
        // being half buried.
        box.SetCenter({0, kTriggerSide / 2, 0});
        root.Add<TriggerPoint>();
        AddModel(root,
                 SharedMesh("Missions/StartPoint",
                            [](MeshBuilder& mesh) {
                                mesh.Paint(palette::kRed)
                                    .Tile({0, 0.03f, 0}, {kTriggerSide, kTriggerSide})
                                    .Paint(palette::kYellow)
                                    .Box({0, 1.5f, 0}, {0.3f, 3, 0.3f})
                                    .Box({0, 3.3f, 0}, {0.9f, 0.9f, 0.9f});
                            }),
                 materials::Unlit())
            .Shadow = ShadowCasting::None;
        auto& glow = root.CreateChild("Glow", {0, 3, 0}).Add<Light>();
        glow.Color = palette::kRed;
        glow.Range = 8;
    });
}

Object& MarkTemplate() {
    return SharedTemplate("Missions/Mark", [](Object& root) {
        auto& mark = root.Add<MarkForMiniMap>();
        ui::StyleMark(mark, ui::MapPlace::Boss);
    });
}

GameEvent& Channel(const std::string& name) {
    return SharedAsset<GameEvent>("Missions/Channels/" + name, [](GameEvent&) {});
}

/// Calls the method of the target whenever the channel is raised.
template <class Target>
void Listen(Object& holder, GameEvent& channel, Target& target, void (Target::*method)()) {
    auto& listener = holder.CreateChild("Listener").Add<GameEventListener>();
    listener.Event = channel;
    listener.Response.Connect(target, method);
}

// The pages.

constexpr Vec2 kStartCard{1100, 960};
constexpr Vec2 kRewardRow{300, 90};
constexpr Vec2 kBarSize{760, 110};
constexpr float kBarTop = 200;  ///< below the wanted stars and the daily reward

struct MissionTexts {
    Ref<Image> Icon;
    Ref<Label> Title, Definition, Objective;
};

// Lays out the upper part that both pages share, with empty texts and no sprite. The rows run
// downwards from the card's top edge: title from 150 to 270, definition from 300 to 490, objective
// from 500 to 560. Whatever a page adds has to start below 560.
MissionTexts AddMissionTexts(Object& card) {
    MissionTexts texts;
    texts.Icon = ui::AddImage(card, "Icon", ui::Pinned(ui::kTopLeft, {70, -150}, {120, 120}), nullptr, ui::kAccent);
    texts.Title = ui::AddLabel(card, "MissionTitle", ui::Pinned(ui::kTopLeft, {220, -150}, {800, 120}), "",
                               {.Size = 64, .Tint = ui::kAccent, .Alignment = ui::kLeft});
    texts.Definition = ui::AddLabel(card, "Definition", ui::Pinned(ui::kTop, {0, -300}, {960, 190}), "",
                                    {.Size = 36, .Alignment = ui::kTopLeft, .Wrap = true});
    texts.Objective = ui::AddLabel(card, "Objective", ui::Pinned(ui::kTop, {0, -500}, {960, 60}), "",
                                   {.Size = 40, .Tint = ui::kHealth, .Alignment = ui::kLeft});
    return texts;
}

RewardView& RewardTemplate() {
    Object& row = SharedTemplate("UI/Missions/Reward", [](Object& root) {
        ui::SetArea(root, ui::Pinned(ui::kLeft, {}, kRewardRow));
        auto& view = root.Add<RewardView>();
        view.m_Icon = ui::AddImage(root, "Icon", ui::Pinned(ui::kLeft, {0, 0}, {72, 72}), nullptr);
        view.m_Label = ui::AddLabel(root, "Title", ui::Inset(90, 0, 0, 0), "", {.Size = 40, .Alignment = ui::kLeft});
    });
    return row.Get<RewardView>();
}

// The controller is passed in because the buttons bind to its methods here, before its own fields
// are complete. The page is switched off at the end, once everything is attached.
StartMissionView& AddStartPage(Object& canvas, MissionViewController& pages) {
    Object& page = ui::AddPage(canvas, "MissionStart").Host();
    Object& card = ui::AddCard(page, kStartCard, "MISSION", Icon::Star);
    auto& view = page.Add<StartMissionView>();
    const MissionTexts texts = AddMissionTexts(card);
    view.m_Icon = texts.Icon;
    view.m_TitleLabel = texts.Title;
    view.m_DefinitionLabel = texts.Definition;
    view.m_ObjectiveLabel = texts.Objective;
    ui::AddText(card, "RewardsHeading", ui::Pinned(ui::kTopLeft, {70, -580}, {300, 60}), "REWARDS",
                {.Size = 36, .Tint = ui::kDimText, .Alignment = ui::kLeft});
    // Room for three rewards: 3 × 300 plus 2 gaps of 20 makes 940 of the 960 units, which the
    // gunner's mission uses up. A fourth would run over. The row ends 770 from the top, above the
    // buttons, which begin at 960 - 150 = 810.
    Object& rewards = ui::AddWidget(card, "Rewards", ui::Pinned(ui::kTopLeft, {70, -680}, {960, kRewardRow.y}));
    auto& row = rewards.Add<RowLayout>();
    row.Spacing = 20;
    row.Alignment = {0, 0.5f};
    view.m_RewardHolder = rewards;

    ui::AnswerBackKey(ui::AddButton(card, "NotNow", ui::Pinned(ui::kBottomLeft, {60, 50}, {380, 100}), Icon::Close,
                                    "NOT NOW", ui::kRaised))
        .Clicked.Connect(pages, &MissionViewController::Reject);
    ui::AnswerEnterKey(ui::AddButton(card, "StartMission", ui::Pinned(ui::kBottomRight, {-60, 50}, {380, 100}),
                                     Icon::Play, "START", ui::kAccent))
        .Clicked.Connect(pages, &MissionViewController::Confirm);
    page.SetActive(false);
    return view;
}

// This card can be shorter than the start card, as it has no rewards: the shared texts end at 560
// and the buttons begin at 780 - 150 = 630.
DefeatMissionView& AddDefeatPage(Object& canvas, MissionViewController& pages) {
    Object& page = ui::AddPage(canvas, "MissionDefeat").Host();
    Object& card = ui::AddCard(page, {1100, 780}, "MISSION FAILED", Icon::Close);
    auto& view = page.Add<DefeatMissionView>();
    const MissionTexts texts = AddMissionTexts(card);
    view.m_Icon = texts.Icon;
    view.m_TitleLabel = texts.Title;
    view.m_DefinitionLabel = texts.Definition;
    view.m_ObjectiveLabel = texts.Objective;
    ui::AnswerBackKey(ui::AddButton(card, "CloseDefeat", ui::Pinned(ui::kBottomLeft, {60, 50}, {380, 100}), Icon::Close,
                                    "CLOSE", ui::kRaised))
        .Clicked.Connect(pages, &MissionViewController::RejectRestartMission);
    ui::AnswerEnterKey(ui::AddButton(card, "TryAgain", ui::Pinned(ui::kBottomRight, {-60, 50}, {380, 100}),
                                     Icon::Reload, "TRY AGAIN", ui::kAccent))
        .Clicked.Connect(pages, &MissionViewController::ConfirmRestartMission);
    page.SetActive(false);
    return view;
}

Object& AddBanner(Object& canvas, const std::string& name, const std::string& text, Color tint) {
    Object& banner = ui::AddPanel(canvas, name, ui::Pinned(ui::kCentre, {0, 200}, {1000, 160}), ui::kGlass);
    ui::AddText(banner, "Text", ui::Filling(), text, {.Size = 72, .Tint = tint, .Shadow = true});
    banner.SetActive(false);
    return banner;
}

// The view sits on the bar and the panel it shakes is a child, so the shaking is relative to a bar
// that stays put. The centre is at -200 - 110 / 2 = -255, which puts the top edge exactly 200
// below the sheet's top.
BossView& AddBossBar(Object& sheet) {
    // Pivoted at its middle, so that the holder rests at its local origin, round which it shakes.
    Object& bar = ui::AddWidget(sheet, "BossBar", ui::Centred(ui::kTop, {0, -kBarTop - kBarSize.y / 2}, kBarSize));
    auto& view = bar.Add<BossView>();
    Object& holder = ui::AddPanel(bar, "Holder", ui::Filling(), ui::kGlass);
    view.m_Holder = holder;
    view.m_Icon = ui::AddImage(holder, "Icon", ui::Pinned(ui::kLeft, {16, 0}, {88, 88}), nullptr, ui::kHealth);
    view.m_Label = ui::AddLabel(holder, "BossName", ui::Pinned(ui::kTopLeft, {120, -6}, {620, 50}), "",
                                {.Size = 36, .Alignment = ui::kLeft, .Shadow = true});
    view.m_Slider = ui::AddBar(holder, "Health", ui::Pinned(ui::kBottomLeft, {120, 16}, {620, 40}), ui::kHealth);
    view.m_ShakePower = 14;
    view.m_ShakeSpeed = 4;
    // Both curves start and end at 0, so a shake leaves the holder where it rested, and the swings
    // shrink from 1 to 0.4 on the way. The different key times keep the two axes out of step.
    view.m_OffsetX = Curve::Polyline({{0, 0}, {0.2f, 1}, {0.4f, -1}, {0.6f, 0.6f}, {0.8f, -0.4f}, {1, 0}});
    view.m_OffsetY = Curve::Polyline({{0, 0}, {0.3f, 0.5f}, {0.7f, -0.5f}, {1, 0}});
    bar.SetActive(false);
    return view;
}

// Gives the controller the variables asset rather than the manager itself; the manager serves here
// only for its channels and two holders, all of which must be set by now.
void AddPages(MissionManager& manager, MissionManagerVariables& variables, MissionList& list) {
    Object& canvas = ui::GameCanvas();
    // The controller and its listeners live on an object apart from the pages, so hiding a page
    // does not switch them off.
    Object& holder = canvas.CreateChild("Missions");
    auto& pages = holder.Add<MissionViewController>();
    pages.m_Manager = variables;
    pages.m_MissionList = list;
    pages.m_StartMissionView = AddStartPage(canvas, pages);
    pages.m_DefeatMissionView = AddDefeatPage(canvas, pages);
    pages.m_BossHpBar = AddBossBar(ui::Sheet(ui::HudSheet::Displays));
    pages.m_WaitPanel = AddBanner(canvas, "MissionWait", "Get ready!", ui::kAccent);
    pages.m_CompletePanel = AddBanner(canvas, "MissionComplete", "MISSION COMPLETE", ui::kMoney);
    pages.m_RewardViewObject = RewardTemplate();
    // No other mission starts during a fight.
    pages.m_DisabledOnStart = {manager.m_TriggerHolder, manager.m_MarkHolder};

    Listen(holder, *manager.OnMissionSelected, pages, &MissionViewController::MissionSelectedHandler);
    Listen(holder, *manager.OnMissionStarted, pages, &MissionViewController::MissionStartHandler);
    Listen(holder, *manager.OnMissionDefeate, pages, &MissionViewController::MissionDefeatHandler);
    Listen(holder, *manager.OnMissionComplete, pages, &MissionViewController::MissionCompleteHandler);
    Listen(holder, *manager.OnMissionEnded, pages, &MissionViewController::MissionEndHandler);
}

// The levels.

void BuildLevel(const MissionPlace& place, const LevelLook& look) {
    Object& level = Object::Create(place.Level);
    const Vec3 half = kFloorSize / 2;
    Site site(level, "Room", place.Arena);
    // Blocks are placed by the middle of their underside, so a slab 1 thick at y = -1 has its top
    // at 0. Floor and ceiling are 44 + 2 × 1 = 46 across, to reach under and over the walls.
    site.Block(look.Floor, {0, -1, 0}, {kFloorSize.x + 2 * kWall, 1, kFloorSize.z + 2 * kWall}, layers::kTerrain);
    site.Block(palette::kBlack, {0, kFloorSize.y, 0}, {kFloorSize.x + 2 * kWall, kWall, kFloorSize.z + 2 * kWall});
    for (const float side : {-1.0f, 1.0f}) {
        site.Block(look.Walls, {side * (half.x + kWall / 2), 0, 0}, {kWall, kFloorSize.y, kFloorSize.z});
        site.Block(look.Walls, {0, 0, side * (half.z + kWall / 2)}, {kFloorSize.x, kFloorSize.y, kWall});
    }
    // Cover to dodge behind.
    for (const Vec3 pillar : {Vec3{-9, 0, 2}, Vec3{9, 0, 2}, Vec3{-9, 0, -9}, Vec3{9, 0, -9}}) {
        site.Block(look.Pillars, pillar, {2.4f, kFloorSize.y, 2.4f});
    }
    for (int stripe = -2; stripe <= 2; ++stripe) {
        site.Shell.Paint(palette::kYellow).Tile({stripe * 8.0f, 0.02f, 0}, {0.4f, kFloorSize.z - 4});
    }
    // Comes after the last block and stripe, and before the navigation geometry is gathered, which
    // needs the room to be there.
    site.Finish();
    for (const Vec3 lamp : {Vec3{-12, 6, -12}, Vec3{12, 6, -12}, Vec3{-12, 6, 12}, Vec3{12, 6, 12}, Vec3{0, 6, 0}}) {
        // The lamps hang from the level, not from the site, so the arena's position has to be
        // added by hand.
        auto& light = level.CreateChild("Lamp", place.Arena + lamp).Add<Light>();
        light.Color = look.Light;
        light.Range = 22;
    }

    // Gathered from the scene that owns the level, so blocks placed after this line would be
    // missing from the mesh. The mesh is stored per level name: the two rooms share their shape
    // but not their position, and cannot share a bake.
    const NavGeometry ground = GatherNavGeometry(level.OwningScene(), layers::kScenery);
    level.CreateChild("Navigation").Add<NavSurface>().Mesh =
        SharedAsset<NavMesh>(std::string("Navigation/") + place.Level, [&](NavMesh& mesh) {
            mesh.Baked = BakeNavTiles(ground);  // one room bakes in a moment
        });
}

}  // namespace

void AddBossMissions(Object& world) {
    Object& root = world.CreateChild("Missions");
    root.SetActive(false);  // until it is wired
    auto& manager = root.Add<MissionManager>();
    manager.OnMissionSelected = Channel("OnMissionSelected");
    manager.OnMissionComplete = Channel("OnMissionComplete");
    manager.OnMissionDefeate = Channel("OnMissionDefeate");
    manager.OnMissionStarted = Channel("OnMissionStarted");
    manager.OnMissionEnded = Channel("OnMissionEnded");
    manager.m_MarkObject = MarkTemplate();
    manager.m_TriggerPointObject = StartPointTemplate();
    manager.m_TriggerHolder = root.CreateChild("StartPoints");
    manager.m_MarkHolder = root.CreateChild("Marks");
    auto& list = SharedAsset<MissionList>("Missions/List", [](MissionList& missions) {
        for (const MissionRecipe& recipe : Recipes()) missions.Add(Mission(recipe));
    });
    manager.m_MissionsConfigs = list;
    // The manager and the page controller are both given this one asset, so they work on the same
    // state.
    auto& variables = SharedAsset<MissionManagerVariables>("Missions/Variables", [](MissionManagerVariables&) {});
    manager.m_Variables = variables;

    Object& platform = root.CreateChild("Platform");
    platform.SetLayer(layers::kTerrain);
    platform.Add<BoxCollider>().SetSize({6, 0.5f, 6});
    platform.SetActive(false);
    manager.m_TeleportPlatform = platform;

    // The player has to be in a loaded scene before this runs, for the result is dereferenced at
    // once; the same goes for the PlayerDieManager below.
    Object& hero = FindInScenes<Player>()->Host();
    manager.m_PlayerPosition = hero;
    // The tracker rides on the hero and is given the one decision that the bosses' graphs share,
    // so no boss has to be linked to the hero here.
    hero.Add<PlayerTransformTracker>().m_Decision = BossTargetDecision();

    // The player's death after it has been brought back.
    PlayerDieManager& deaths = *FindInScenes<PlayerDieManager>();
    // A channel that is already there is kept, since others may be listening to it; replacing it
    // would cut them off.
    if (!deaths.OnPlayerDieEvent) deaths.OnPlayerDieEvent = Channel("OnPlayerDie");
    Listen(root, *deaths.OnPlayerDieEvent, manager, &MissionManager::UserDieHadler);

    AddPages(manager, variables, list);
    root.SetActive(true);
}

// Both levels have the same shape and differ in colours and place. Their arenas are 90 metres
// apart on x and on z, more than the 46 metres of a room, so they would not overlap even if both
// were loaded.
void BuildBossYard() {
    BuildLevel(kBruteMission, {palette::kConcrete, palette::kBrick, palette::kGunmetal, palette::kLamplight});
}

void BuildBossHangar() {
    BuildLevel(kGunnerMission, {palette::kAsphalt, palette::kSteel, palette::kRed, palette::kCyan});
}

}  // namespace sample
