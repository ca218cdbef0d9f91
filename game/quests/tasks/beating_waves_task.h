#pragma once

#include "game/quests/model/qwest.h"

namespace game {

enum class BeatingWaveState : int32_t;

/// Has the player fight one of the scene's NPC waves; the faster the finish, the better the quest pays.
class BeatingWavesTask : public BaseTask {
public:
    static constexpr float kOutsideSeconds = 30;  ///< that the player may spend outside the arena

    int WaveNumber = 0;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
    void PlayerDeadEvent(DethType) override { Fail(); }
    void ToFarFromQuestTargetEvent() override { Fail(); }
    void QuestAreaPlayerPresenceEvent(bool isInside) override;

    static void Describe(Description<BeatingWavesTask>& type);

private:
    void OnStateChanged(BeatingWaveState state, float time);
    void Fail();
};

}  // namespace game
