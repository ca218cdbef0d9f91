#pragma once

#include "game/core/pools/use_state.h"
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
class QwestPoint : public Component, public IUseState {
public:
    Ref<BaseTask> Task;  ///< of this use alone

    Note NoteUse() const override { return NoteOf(*this, &QwestPoint::Task); }

    static void Describe(Description<QwestPoint>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A place that a task sends the player to at the wheel; it tells the task each time and stays.
class QwestVehiclePoint : public Component, public IUseState {
public:
    Ref<BaseTask> Task;  ///< of this use alone

    void SetRadius(float radius);

    Note NoteUse() const override { return NoteOf(*this, &QwestVehiclePoint::Task); }

    static void Describe(Description<QwestVehiclePoint>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
