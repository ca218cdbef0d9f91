#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace game {

class Qwest;

/// Offers a quest's wave to the player: yes starts it, no takes the quest off the map for a while.
class QuestToWaveAdapter : public Component, public SceneInstance<QuestToWaveAdapter> {
public:
    static constexpr float kOfferDelay = 0.1f;  ///< seconds

    std::string displayText = "Are you sure you want to start the quest?";
    int delayTime = 10;  ///< seconds before a declined quest is back

    void InitQuest(int waveNumber, Qwest& qwest);

    static void Describe(Description<QuestToWaveAdapter>& type);

private:
    void OnCreate() override { Register(); }
    Routine Offer(int waveNumber, Ref<Qwest> qwest);
    Routine PutBack(Ref<Qwest> qwest);
};

}  // namespace game
