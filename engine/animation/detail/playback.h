#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/detail/humanoid_ik.h"
#include "engine/animation/detail/layer_player.h"
#include "engine/animation/detail/pose_mixer.h"
#include "engine/animation/root_motion.h"

namespace engine {

class Body;

/// One animator's run of one state machine: its parameters, playing states, behaviours and bound objects.
class Playback {
public:
    explicit Playback(std::shared_ptr<const MachinePlan> plan);

    /// Back to the default parameters and the first states, unbound. The behaviours keep their fields.
    void Restart();

    bool IsBound() const { return bound_; }
    void Bind(const Animator& animator, Object& origin);
    void Unbind() { bound_ = false; }

    float* FindParameter(AnimationName name);
    StateInfo CurrentState(int layer) const;
    /// Begins the state of that name on the layer; nothing when either is missing.
    /// Tells whether the layer has a state of that name.
    bool Play(AnimationName state, int layer);

    /// Runs every layer on, with its clip events and behaviours.
    RootStep Advance(Animator& animator, float seconds);
    void MoveRoot(Animator& animator, RootStep step, float deltaTime) const;
    void ShowPose(Animator& animator, float secondsAhead);

private:
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    struct Layer {
        LayerPlayer Player;
        std::map<int, Behaviours> BehavioursByState;  ///< copied when a state that has any is first entered
    };

    /// A hook's component, seen both ways.
    template <class Interface>
    struct Handler {
        Ref<Component> Owner;
        Ref<Interface> Hook;

        bool IsLive() const { return Owner && Owner->IsLive(); }
    };

    using BehaviourHook = void (StateBehaviour::*)(Animator&, const StateInfo&);
    /// Whether hooks may still be called: neither a switched-off object nor a replaced run calls out any more.
    bool GoesOn(const Animator& animator) const;
    void RunBehaviours(Animator& animator, size_t layer, int state, BehaviourHook hook);

    std::shared_ptr<const MachinePlan> plan_;
    std::vector<float> parameters_;
    std::vector<Layer> layers_;

    bool bound_ = false;
    PoseMixer mixer_;
    HumanoidIk ik_;
    Ref<Body> body_;
    Handler<RootMotionHandler> rootHandler_;
    std::vector<Handler<IkHandler>> ikHandlers_;
};

}  // namespace engine
