#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Moves and turns objects evenly over a time, in the physics step.
class Tweener : public Component {
public:
    using OnFinish = engine::Action;

    /// Made on first use.
    static Ref<Tweener> Instance();

    void MoveTo(Object& trans, Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(Object& trans, Quat rot, float time, OnFinish onFinish = {});

private:
    struct Tween {
        Ref<Object> Transform;
        std::function<void(Object&, float fraction)> Apply;
        float Time;  ///< seconds
        OnFinish callback;
        float Timeout = 0;  ///< seconds gone
    };

    void OnCreate() override { instance = this; }
    void OnStep() override;

    static inline Ref<Tweener> instance;

    std::vector<Tween> tweens;
};

}  // namespace game
