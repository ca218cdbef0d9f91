/*
 * Puts a yes or no question before a wave. Yes hands the wave number to WaveManager; no cancels
 * the quest and resets that cancellation after a delay.
 */
#include "game/quests/waves/quest_to_wave_adapter.h"

#include "engine/reflect/description.h"
#include "game/kit/universal_yes_no_panel.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/waves/wave_manager.h"

namespace game {

ENGINE_TYPE(QuestToWaveAdapter);

void QuestToWaveAdapter::Describe(Description<QuestToWaveAdapter>& type) {
    type.Field("displayText", &QuestToWaveAdapter::displayText).Field("delayTime", &QuestToWaveAdapter::delayTime);
}

void QuestToWaveAdapter::InitQuest(int waveNumber, Qwest& qwest) {
    StartRoutine(Offer(waveNumber, qwest));
}

// Takes the quest as a Ref, not a reference, because the routine outlives the call that started
// it.
Routine QuestToWaveAdapter::Offer(int waveNumber, Ref<Qwest> qwest) {
    co_await engine::Seconds(kOfferDelay);
    UniversalYesNoPanel::Instance()->DisplayOffer({
        .message = displayText,
        .onYesAction = {this, [waveNumber] { WaveManager::Instance()->InitBeatingWave(waveNumber); }},
        .onNoAction = {this,
                       [this, qwest] {
                           // The quest may have gone while the panel was open. Number and quest
                           // are captured by value, since the routine is over before the player
                           // answers.
                           if (!qwest) return;
                           GameEventManager::Instance()->QwestCancel(*qwest);
                           StartRoutine(PutBack(qwest));
                       }},
    });
}

Routine QuestToWaveAdapter::PutBack(Ref<Qwest> qwest) {
    co_await engine::Seconds(static_cast<float>(delayTime));
    // Checked again, as the quest can also go during the wait.
    if (qwest) GameEventManager::Instance()->ResetQwestCancel(*qwest);
}

}  // namespace game
