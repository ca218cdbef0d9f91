/*
 * Ties a quest task to the wave manager: starting the task starts the chosen wave, kills are
 * passed on to the manager, and the finished wave sets the quest's reward from the time it took.
 * Leaving the quest area starts a countdown that fails the quest, and returning stops it. Death or
 * straying too far fails the quest at once.
 */
#include "game/quests/tasks/beating_waves_task.h"

#include "engine/reflect/description.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/quests/waves/quest_to_wave_adapter.h"
#include "game/quests/waves/wave_manager.h"

namespace game {

ENGINE_TYPE(BeatingWavesTask);

void BeatingWavesTask::Describe(Description<BeatingWavesTask>& type) {
    type.Extends<BaseTask>()
        .Named("Managers.QuestsManager.Tasks.BeatingWavesTask")
        .Field("WaveNumber", &BeatingWavesTask::WaveNumber);
}

void BeatingWavesTask::TaskStart() {
    BaseTask::TaskStart();
    ListenWhileUnderWay(WaveManager::Instance()->OnBeatingWaveStateChanged, &BeatingWavesTask::OnStateChanged);
    QuestToWaveAdapter::Instance()->InitQuest(WaveNumber, *CurrentQwest);
}

void BeatingWavesTask::OnStateChanged(BeatingWaveState state, float time) {
    if (state != BeatingWaveState::Finish) return;
    // The reward must be in place before MoveOn, because moving on may complete the quest and pay
    // it.
    CurrentQwest->Rewards = WaveManager::Instance()->GetCurrentWave()->GetReward(time);
    MoveOn();
}

void BeatingWavesTask::NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    WaveManager::Instance()->NpsKilledControl(victim, killer);
}

void BeatingWavesTask::QuestAreaPlayerPresenceEvent(bool isInside) {
    const Ref<QwestTimerManager> timer = QwestTimerManager::Instance();
    if (isInside) {
        timer->EndCountdown();
    } else {
        // Each exit starts again from the full 30 seconds; time spent outside earlier is not
        // carried over.
        timer->StartCountdown(kOutsideSeconds, CurrentQwest);
    }
}

void BeatingWavesTask::Fail() {
    QwestTimerManager::Instance()->EndCountdown();
    // The failure finishes this task, which shuts the waves down.
    if (const Ref<Qwest> quest = CurrentQwest) GameEventManager::Instance()->QwestFailed(*quest);
}

void BeatingWavesTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    if (const Ref<WaveManager> waves = WaveManager::instance) waves->DeInit(!onSucces);
}

}  // namespace game
