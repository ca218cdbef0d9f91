/*
 * Runs timed moves and turns from one shared list, created with its object on first use. MoveTo
 * and RotateTo capture the starting pose when called and queue a tween; OnStep advances each one,
 * applies its fraction, and calls its callback once it has ended.
 */
#include "game/player/movement/tweener.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Tweener);

Ref<Tweener> Tweener::Instance() {
    if (!instance) instance = Object::Create("Tweener").Add<Tweener>();
    return instance;
}

void Tweener::MoveTo(Object& trans, Vec3 targetPos, float time, OnFinish onFinish) {
    const auto move = [startPos = trans.Position(), targetPos](Object& object, float fraction) {
        // The last step sets the target itself, so no rounding from the interpolation remains.
        object.SetPosition(fraction < 1 ? Lerp(startPos, targetPos, fraction) : targetPos);
    };
    tweens.push_back({trans, move, time, std::move(onFinish)});
}

void Tweener::RotateTo(Object& trans, Quat rot, float time, OnFinish onFinish) {
    const auto turn = [startRot = trans.Rotation(), rot](Object& object, float fraction) {
        object.SetRotation(Slerp(startRot, rot, fraction));
    };
    tweens.push_back({trans, turn, time, std::move(onFinish)});
}

void Tweener::OnStep() {
    // Taken out of the list, which a callback may add to.
    std::vector<Tween> running = std::exchange(tweens, {});
    std::erase_if(running, [](Tween& tween) {
        // An object destroyed meanwhile drops its tween without the callback being called.
        if (!tween.Transform) return true;
        tween.Timeout += Time::Delta();
        // A time of 0 finishes in the first step, so the division below is never by zero.
        const bool finished = tween.Timeout >= tween.Time;
        tween.Apply(*tween.Transform, finished ? 1 : tween.Timeout / tween.Time);
        if (finished) tween.callback();
        return finished;
    });
    // Unfinished tweens go back ahead of those that callbacks have just added, which keeps the
    // order in which they were started. The new ones first advance in the next step.
    tweens.insert(tweens.begin(), running.begin(), running.end());
}

}  // namespace game
