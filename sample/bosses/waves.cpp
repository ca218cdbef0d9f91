/*
 * Builds the place where the waves are fought under one root: the manager with its enter and exit
 * sequences, one wave of raiders, a ring of fences and a trigger area. Positions are reckoned from
 * waves::kArena, and the fences and the area share kArenaHalf, so they outline the same square.
 * The root stays inactive while AddWaveArena fills in the components and is switched on last.
 */
#include "sample/bosses/waves.h"

#include "engine/physics/colliders.h"
#include "game/npc/status/base_status_npc.h"
#include "game/quests/waves/area.h"
#include "game/quests/waves/borders.h"
#include "game/quests/waves/quest_to_wave_adapter.h"
#include "game/quests/waves/wave_manager.h"
#include "game/world/cutscenes/animate_panel.h"
#include "game/world/cutscenes/custscen_camera_control.h"
#include "game/world/cutscenes/cutscene_manager.h"
#include "sample/kit/cutscenes.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/people/npcs.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kArenaHalf = 18;  ///< metres from the middle to the barriers
constexpr float kAreaHeight = 10;
constexpr Vec3 kFence{6, 1.4f, 0.5f};
constexpr int kFencesPerSide = 6;
constexpr int kMaxDistance = 40;        ///< metres beyond the arena's bounds
constexpr Vec3 kHeroOffset{0, 0, -10};  ///< where the hero is put, south of the middle
constexpr Vec3 kCameraOffset{14, 14, -24};

/// The quicker, the more it pays.
std::vector<WaveReward> Rewards() {
    return {{60, {.ExperienceReward = 300, .MoneyReward = 1500}}, {120, {.ExperienceReward = 150, .MoneyReward = 700}}};
}

/// A raider of the waves: a gangster of the city with a template of its own.
BaseStatusNPC& Raider(int index) {
    const std::string path = "People/Raiders/Raider" + std::to_string(index);
    // Looks the raider up first, so asking again for an index returns the template already
    // published instead of a second clone. Cloning keeps later changes to a raider away from the
    // city's gangster. The remainder lets the index exceed the number of looks: with 4 looks,
    // raider 5 would take look 1.
    if (const Ref<Object> known = Resources::Known(path).As<Object>()) return known->Get<BaseStatusNPC>();
    Object& raider = NpcTemplate(NpcRole::Gangster, index % Count(LooksOf(NpcRole::Gangster))).Clone();
    raider.SetName(path.substr(path.rfind('/') + 1));
    Resources::Publish(path, raider);
    return raider.Get<BaseStatusNPC>();
}

/// A camera high over the arena, looking at its middle, and a fade between the two colours.
std::vector<Ref<Cutscene>> View(Object& sequence, Object& middle, Color from, Color to) {
    auto& camera = AddCutsceneAction<CustscenCameraControl>(sequence, "Camera", false);
    camera.CameraMode = CutsceneCameraTemplate();
    camera.Target = middle;
    camera.CameraPosition = sequence.CreateChild("CameraSpot", waves::kArena + kCameraOffset);
    auto& fade = AddCutsceneAction<AnimatePanel>(sequence, "Fade", true);
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = 1.5f;
    fade.Speed = 2;
    return {camera, fade};
}

CutsceneManager& AddSequence(Object& parent, const std::string& name, Object& middle, Color from, Color to) {
    Object& sequence = parent.CreateChild(name);
    auto& manager = sequence.Add<CutsceneManager>();
    manager.Scenes = {{.Name = name, .Scenes = View(sequence, middle, from, to), .Time = 3, .EndMainAction = true}};
    return manager;
}

/// A ring of fences round the arena, down until a wave is fought.
void AddBarriers(Object& arena) {
    Object& borders = arena.CreateChild("Borders");
    borders.SetActive(false);
    Mesh& fence = SharedMesh("Waves/Fence", [](MeshBuilder& mesh) {
        mesh.Paint(kRed)
            .Box({0, kFence.y / 2, 0}, kFence)
            .Paint(kWhite)
            .Box({0, kFence.y + 0.1f, 0}, {kFence.x, 0.2f, kFence.z + 0.1f});
    });
    // The step is 2 × 18 / 6 = 6, exactly the length of a fence, so a side has neither gaps nor
    // overlaps; change kArenaHalf, kFencesPerSide and kFence.x together. The pieces of the first
    // side centre on x = -15, -9, -3, 3, 9 and 15 at z = 18, and each further side is the same row
    // turned by another quarter.
    const float step = 2 * kArenaHalf / kFencesPerSide;
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Quat::Euler(0, 90.0f * side, 0);
        for (int piece = 0; piece < kFencesPerSide; ++piece) {
            const Vec3 local{-kArenaHalf + step * (piece + 0.5f), 0, kArenaHalf};
            Object& barrier = borders.CreateChild("Fence", waves::kArena + turn * local, turn);
            barrier.SetLayer(layers::kSimpleStatic);
            // Solid up to 1.4 metres; the white rail drawn above it, from 1.4 to 1.6, is not part
            // of the collider.
            auto& box = barrier.Add<BoxCollider>();
            box.SetSize(kFence);
            box.SetCenter({0, kFence.y / 2, 0});
            AddModel(barrier, fence);
        }
    }
    // Added once the fences hang below it. Switching the borders on here takes effect only when
    // the root itself is switched on.
    borders.Add<Borders>();
    borders.SetActive(true);
}

void AddArea(Object& arena) {
    Object& area = arena.CreateChild("Area", waves::kArena);
    area.SetLayer(layers::kIgnoreRays);
    auto& box = area.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({2 * kArenaHalf, kAreaHeight, 2 * kArenaHalf});
    box.SetCenter({0, kAreaHeight / 2, 0});
    area.Add<Area>();
}

}  // namespace

void AddWaveArena(Object& world) {
    Object& root = world.CreateChild("Waves");
    root.SetActive(false);  // until it is wired
    root.Add<QuestToWaveAdapter>();
    auto& manager = root.Add<WaveManager>();
    Object& middle = root.CreateChild("ArenaMiddle", waves::kArena + Vec3{0, 1, 0});
    // The enter sequence fades from clear to black and the exit sequence from black to clear, so
    // the second picks up the colour where the first ends.
    manager.enterCutsceneManager = AddSequence(root, "EnterSequence", middle, Color::Clear(), Color::Black());
    manager.exitCutsceneManager = AddSequence(root, "ExitSequence", middle, Color::Black(), Color::Clear());

    auto& wave = root.CreateChild("Wave").Add<Wave>();
    wave.targetPosition = root.CreateChild("Target", waves::kArena + kHeroOffset);
    for (int raider = 0; raider < waves::kRaidersPerTide; ++raider) wave.npcs.emplace_back(Raider(raider));
    wave.tides = waves::kTides;
    wave.rewards = Rewards();
    wave.maxDistance = kMaxDistance;
    manager.waves = {wave};

    AddBarriers(root);
    AddArea(root);
    root.SetActive(true);
}

}  // namespace sample
