#pragma once

#include "game/prelude.h"

namespace game {

class BaseTask;
class Qwest;

/// Where a quest begins: the player who walks in starts it, unless a timed quest is under way.
class QwestStart : public Component {
public:
    Ref<game::Qwest> Qwest;

    static void Describe(Description<QwestStart>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A place that a task sends the player to on foot; it tells the task and goes back to its pool.
class QwestPoint : public Component {
public:
    Ref<BaseTask> Task;

    static void Describe(Description<QwestPoint>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A place that a task sends the player to at the wheel; it tells the task each time and stays.
class QwestVehiclePoint : public Component {
public:
    Ref<BaseTask> Task;

    void SetRadius(float radius);

    static void Describe(Description<QwestVehiclePoint>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
