#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_name.h"
#include "engine/animation/humanoid_rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class AnimationClip;
class Playback;
class StateMachine;

enum class AnimatorClock {
    Frame,
    PhysicsStep,  ///< before each simulation, for bodies that root motion walks
    RealTime,     ///< each frame, whatever the time scale
};

/// Plays a state machine on its object and those below it.
///
/// Disabling it freezes state and pose and leaves the bones to code; switching its object off resets it. Names that
/// the machine lacks read 0 and ignore writes, and are reported once as a content gap.
class Animator : public Component {
public:
    AnimatorClock Clock = AnimatorClock::Frame;
    float Speed = 1;
    /// Whether the clips move the object, or its body. A RootMotionHandler on the object takes over either way.
    bool UseRootMotion = false;

    Ref<StateMachine> Machine() const { return machine_; }
    /// Another machine starts afresh; the same one plays on.
    void SetMachine(Ref<StateMachine> machine);
    Ref<HumanoidRig> Rig() const { return rig_; }
    void SetRig(Ref<HumanoidRig> rig);

    /// Whether it has a machine and an active object.
    bool IsReady() const;
    /// Goes back to the first states and the default parameters, and looks for bones and handlers again.
    void Rebind();

    /// For a parameter that only some machines have: asking reports nothing.
    bool HasParameter(AnimationName name) const;
    void SetFloat(AnimationName name, float value);
    /// Eases the parameter toward the target by one frame's worth; it is two thirds there after `dampTime` seconds.
    void SetDampedFloat(AnimationName name, float target, float dampTime);
    void SetInt(AnimationName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(AnimationName name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it or it is cleared.
    void SetTrigger(AnimationName name) { SetBool(name, true); }
    void ClearTrigger(AnimationName name) { SetBool(name, false); }
    float GetFloat(AnimationName name) const;
    int GetInt(AnimationName name) const { return ToInt(GetFloat(name)); }
    bool GetBool(AnimationName name) const { return GetFloat(name) != 0; }

    /// Drops whatever the layer plays and begins the state of that name. A name that the layer lacks changes nothing.
    void Play(AnimationName state, int layer = 0);
    /// During a fade, the state that is being left.
    StateInfo CurrentState(int layer = 0) const;

    /// Empty when the rig or the model has no such bone.
    Ref<Object> Bone(HumanBone role) const;

    static void Describe(Description<Animator>& type);

private:
    friend class AnimatorList;
    friend class Playback;

    void OnEnable() override;
    void OnDisable() override;

    /// Null without a machine.
    Playback* Running() const;
    /// False once a hook has replaced the run, which must then stop calling out.
    bool Plays(const Playback& playback) const { return playback_.get() == &playback; }
    /// Null, and reported, when the machine lacks it.
    float* Parameter(AnimationName name) const;
    Ref<Object> PathOrigin() const;
    void Advance(float deltaTime);
    /// Shows the pose as it will be that much later, without advancing.
    void ShowPose(float secondsAhead);

    Ref<StateMachine> machine_;
    Ref<HumanoidRig> rig_;
    mutable std::shared_ptr<Playback> playback_;  ///< shared with a running update, whose hooks may replace it
    LiveList<Animator>::Entry entry_;
};

}  // namespace engine
