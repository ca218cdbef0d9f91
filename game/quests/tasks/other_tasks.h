#pragma once

#include <memory>

#include "game/quests/model/qwest.h"

namespace game {

class GameItem;

/// Repeats the tasks from `ReturnTask` up to itself until it has been reached so many times.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 1;
    std::weak_ptr<BaseTask> ReturnTask;

    void Init(Qwest& qwest) override;
    void TaskStart() override;

    static void Describe(Description<CounterTask>& type);

private:
    int checkedCount = 0;
};

/// Has the player buy an item in the shop, with money or gems handed over first when the task says so.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void BuyItemEvent(Ref<GameItem> item) override;

    static void Describe(Description<BuyGameItemTask>& type);

private:
    Ref<GameItem> targetItem;
};

/// Puts the player somewhere; it stays current until the player can be moved.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    Vec3 targetPosition;
    Quat targetRotarion;

    void TaskStart() override;

    static void Describe(Description<TeleportPlayerToPositionTask>& type);
};

}  // namespace game
