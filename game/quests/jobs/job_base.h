#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

struct Job;

/// The row of one side job: its name, its count or a tick, and its reward.
class JobBase : public Component {
public:
    Ref<engine::Label> nameJob;
    Ref<engine::Label> countJob;
    Ref<engine::Label> numberOfReward;
    Ref<Object> workingJob;
    Ref<Object> finishedJob;
    Ref<Object> iconGem;
    Ref<Object> iconMoney;

    void SetData(const Job& job);

    static void Describe(Description<JobBase>& type);
};

}  // namespace game
