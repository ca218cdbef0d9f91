/*
 * Carries a wave from its start to its end through a chain of callbacks: a delayed routine plays
 * the entry cut-scene and teleports the player, the exit cut-scene follows, and then the first
 * tide spawns. Each slot of the npcs list stands for one template, and a tide is over when every
 * slot is null. Kills and returns to the pool come back as calls that empty or refill slots.
 * DeInit undoes the traffic change and closes the wave.
 */
#include "game/quests/waves/wave_manager.h"

#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/status/base_status_npc.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/cutscenes/cutscene_manager.h"

namespace game {

ENGINE_TYPE(WaveManager);

void WaveManager::Describe(Description<WaveManager>& type) {
    type.Field("waves", &WaveManager::waves)
        .Field("enterCutsceneManager", &WaveManager::enterCutsceneManager)
        .Field("exitCutsceneManager", &WaveManager::exitCutsceneManager);
}

// The number must be a valid index of a filled entry, as the wave is used at once.
void WaveManager::InitBeatingWave(int waveNumber) {
    currentWave = engine::At(waves, waveNumber);
    time = 0;
    tidesCount = currentWave->Tides();
    currentTideNumber = 0;
    StartRoutine(BeginWave());
}

Routine WaveManager::BeginWave() {
    co_await engine::Seconds(kCutsceneDelay);
    // Both callbacks are the same, so the wave goes on whichever way the cut-scene ends.
    enterCutsceneManager->Init({this, &WaveManager::ExitFromCutscene}, {this, &WaveManager::ExitFromCutscene});
    co_await engine::Seconds(kTeleportDelay);
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*currentWave->GetStartPoint());
}

void WaveManager::ExitFromCutscene() {
    exitCutsceneManager->Init({this, &WaveManager::Callback}, {this, &WaveManager::Callback});
}

void WaveManager::Callback() {
    TrafficManager& traffic = *TrafficManager::Instance();
    // Spawning is stopped before the clearing, so that new traffic does not fill the emptied
    // streets.
    traffic.trafficSpawnEnabled = false;
    traffic.ClearTraffic();
    SetBeatingWaveState(BeatingWaveState::Process);
    fighting_ = true;
    StartTide();
}

void WaveManager::StartTide() {
    // Counts before comparing: with two tides, the first two calls spawn and the third announces
    // the finish. Traffic stays off until DeInit.
    if (++currentTideNumber > tidesCount) {
        SetBeatingWaveState(BeatingWaveState::Finish);
        return;
    }
    SpawnNPCsTide();
}

void WaveManager::SpawnNPCsTide() {
    // Each wave has a line-up of its own.
    const std::vector<Ref<BaseStatusNPC>>& templates = currentWave->GetNpcs();
    npcs.assign(templates.size(), nullptr);
    const Vec3 target = currentWave->GetStartPoint()->Position();
    for (int slot = 0; slot < engine::Count(templates); ++slot) {
        // Slots 0, 1 and 2 appear 1, 2 and 3 units along x from the point, apart from each other
        // and from the player put there.
        npcs[slot] = SpawnNpc(*templates[slot], target + Vec3{static_cast<float>(slot + 1), 0, 0});
    }
}

Ref<BaseStatusNPC> WaveManager::SpawnNpc(const BaseStatusNPC& baseNpc, Vec3 bestPoint) {
    const Ref<BaseStatusNPC> status = TrafficManager::Instance()->SpawnConcreteNpcAtPoint(baseNpc.Host(), bestPoint);
    if (!status) return nullptr;
    status->Faction = Faction::Gang;
    // Covers an NPC that leaves without a kill being counted. One killed by the player has already
    // lost its slot, so its return changes nothing.
    PoolManager::Instance()->AddBeforeReturnEvent(status->Host(),
                                                  {this, [this, status](Object&) { CheckNpcForDied(status); }});
    if (const Ref<HitEntity> player = PlayerManager::Instance()->PlayerAsTarget()) status->BaseNPC->OnAlarm(*player);
    return status;
}

// Keeps the slot and the tide number, so the player still has as many to beat.
void WaveManager::Replace(int slot) {
    npcs[slot] = nullptr;
    const Ref<BaseStatusNPC> original = engine::At(currentWave->GetNpcs(), slot);
    npcs[slot] = SpawnNpc(*original, currentWave->GetStartPoint()->Position());
}

void WaveManager::NpsKilledControl(Ref<HitEntity> victim, Ref<HitEntity> killer) {
    const auto slot = std::ranges::find(npcs, victim.As<BaseStatusNPC>());
    if (!victim || slot == npcs.end()) return;
    const int index = static_cast<int>(slot - npcs.begin());
    const Ref<HitEntity> player = PlayerManager::Instance()->PlayerAsTarget();
    // A death with no killer, or by anyone but the player, does not bring the tide nearer its end.
    if (!killer || killer != player) {
        Replace(index);
        return;
    }
    npcs[index] = nullptr;
    // With three templates, the third kill by the player starts the next tide. That refills npcs
    // within this call, so the index must not be used afterwards.
    if (std::ranges::none_of(npcs, [](const Ref<BaseStatusNPC>& npc) { return static_cast<bool>(npc); })) StartTide();
}

void WaveManager::CheckNpcForDied(Ref<BaseStatusNPC> baseStatusNPC) {
    // Returns to the pool outside a fight bring no replacement.
    if (!fighting_ || !baseStatusNPC) return;
    const auto slot = std::ranges::find(npcs, baseStatusNPC);
    if (slot != npcs.end()) Replace(static_cast<int>(slot - npcs.begin()));
}

void WaveManager::DeInit(bool failed) {
    fighting_ = false;
    if (const Ref<TrafficManager> traffic = TrafficManager::instance) traffic->trafficSpawnEnabled = true;
    // The slots are emptied, so that a survivor going back to its pool is not sent again.
    npcs.clear();
    // Only a failure is announced here; the finish was raised by StartTide.
    if (failed) SetBeatingWaveState(BeatingWaveState::Failed);
}

void WaveManager::SetBeatingWaveState(BeatingWaveState state) {
    // Stored before the event, so that listeners reading the field see the new state.
    currentBeatingWaveState = state;
    OnBeatingWaveStateChanged.Raise(state, time);
}

void WaveManager::OnFrame() {
    if (currentBeatingWaveState == BeatingWaveState::Process) time += Time::Delta();
}

}  // namespace game
