#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/quests/waves/wave.h"

namespace game {

class BaseStatusNPC;
class CutsceneManager;
class HitEntity;

/// Runs the scene's NPC waves: takes the player into the arena behind two cut-scenes, clears the traffic, sends each
/// tide of hostile NPCs, counts the player's kills, and times the fight.
class WaveManager : public Component, public SceneInstance<WaveManager> {
public:
    using BeatingWaveStateChanged = engine::Event<BeatingWaveState, float>;

    static constexpr float kCutsceneDelay = 0.5f;  ///< seconds before the entry cut-scene
    static constexpr float kTeleportDelay = 1;     ///< seconds after it begins

    std::vector<Ref<Wave>> waves;
    Ref<CutsceneManager> enterCutsceneManager, exitCutsceneManager;

    Ref<Wave> currentWave;
    int tidesCount = 0;
    int currentTideNumber = 0;
    BeatingWaveState currentBeatingWaveState = BeatingWaveState::Process;
    float time = 0;                        ///< seconds of fighting
    std::vector<Ref<BaseStatusNPC>> npcs;  ///< the living of the current tide, one slot per template
    BeatingWaveStateChanged OnBeatingWaveStateChanged;

    void InitBeatingWave(int waveNumber);
    /// Counts a kill of one of the tide: the player's empties its slot, anybody else's is made up for.
    void NpsKilledControl(Ref<HitEntity> victim, Ref<HitEntity> killer);
    /// A wave NPC went back to its pool: one that still held a slot is made up for.
    void CheckNpcForDied(Ref<BaseStatusNPC> baseStatusNPC);
    /// Ends the wave, as failed or not.
    void DeInit(bool failed);
    Ref<Wave> GetCurrentWave() const { return currentWave; }
    /// Whether a tide is being fought: from the first tide until the wave ends.
    bool Fighting() const { return fighting_; }

    static void Describe(Description<WaveManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnDestroy() override { OnBeatingWaveStateChanged.Clear(); }
    void OnFrame() override;

    Routine BeginWave();
    void ExitFromCutscene();
    void Callback();
    void StartTide();
    void SpawnNPCsTide();
    Ref<BaseStatusNPC> SpawnNpc(const BaseStatusNPC& baseNpc, Vec3 bestPoint);
    /// Puts a fresh NPC of the slot's template at the arena's point in its place.
    void Replace(int slot);
    void SetBeatingWaveState(BeatingWaveState state);

    bool fighting_ = false;
};

}  // namespace game
