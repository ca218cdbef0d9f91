/*
 * Runs the layers of a plan for an animator and carries their results out to the scene. Advance
 * moves the clocks and then calls clip events and state behaviours, MoveRoot applies a step of
 * root motion such as Advance returns, and ShowPose writes the mixed pose and lets inverse
 * kinematics bend it. Bind has to come before the last two, since it connects the mixer and finds
 * the body and the handlers. The plan is const and shared, so what changes while playing is kept
 * in parameters_ and layers_.
 */
#include "engine/animation/detail/playback.h"

#include "engine/base/checked.h"
#include "engine/base/content_gap.h"
#include "engine/physics/body.h"
#include "engine/reflect/copy.h"
#include "engine/scene/wire.h"

namespace engine {

// layers_ takes its size through plan_, so plan_ has to be declared before it in the class.
Playback::Playback(std::shared_ptr<const MachinePlan> plan) : plan_(std::move(plan)), layers_(plan_->Layers.size()) {
    Restart();
}

void Playback::Restart() {
    parameters_.clear();
    for (const MachinePlan::Parameter& parameter : plan_->Parameters) parameters_.push_back(parameter.Default);
    for (Layer& layer : layers_) layer.Player.Play(0);
    Unbind();
}

void Playback::Bind(const Animator& animator, Object& origin) {
    const Object& host = animator.Host();
    for (const MachinePlan::Layer& layer : plan_->Layers) {
        for (const std::string& branch : layer.Mask) {
            // A missing branch is reported, and binding goes on without it.
            if (!origin.TryFindChild(branch)) ContentGap::Report(host.Path(), "mask", branch);
        }
    }
    mixer_.Bind(plan_->Channels, origin);
    body_ = host.Find<Body>();

    const Ref<RootMotionHandler> rootHandler = host.Find<RootMotionHandler>();
    // The handler is kept as a component as well, through which its liveness is checked before a
    // call.
    rootHandler_ = {rootHandler.As<Component>(), rootHandler};
    ikHandlers_.clear();
    for (const Ref<IkHandler>& hook : host.FindAll<IkHandler>()) ikHandlers_.push_back({hook.As<Component>(), hook});
    if (!ikHandlers_.empty()) ik_ = HumanoidIk(animator);
    bound_ = true;
}

// parameters_ runs parallel to the plan's list. The pointer leads to the live value, so writing
// through it sets the parameter; an unknown name gives null.
float* Playback::FindParameter(AnimationName name) {
    for (size_t index = 0; index < parameters_.size(); ++index) {
        if (plan_->Parameters[index].Name == name) return &parameters_[index];
    }
    return nullptr;
}

// During a fade this is still the oldest state, the one being left.
StateInfo Playback::CurrentState(int layer) const {
    return IsValidIndex(layers_, layer) ? layers_[layer].Player.OldestInfo(plan_->Layers[layer]) : StateInfo{};
}

// Cuts to the state without a fade. It begins, and counts as entered, at the next Advance.
bool Playback::Play(AnimationName state, int layer) {
    if (!IsValidIndex(layers_, layer)) return false;
    const auto& states = plan_->Layers[layer].States;
    const auto found = std::ranges::find(states, state, &MachinePlan::State::Name);
    if (found == states.end()) return false;
    layers_[layer].Player.Play(static_cast<int>(found - states.begin()));
    return true;
}

// Game code called from here may deactivate the host or make the animator play something else, so
// this is asked again before each call.
bool Playback::GoesOn(const Animator& animator) const {
    return animator.Host().IsActive() && animator.Plays(*this);
}

RootStep Playback::Advance(Animator& animator, float seconds) {
    Object& host = animator.Host();
    RootStep root;
    for (size_t layer = 0; layer < layers_.size() && GoesOn(animator); ++layer) {
        LayerPlayer& player = layers_[layer].Player;
        const LayerProgress progress = player.Advance(*plan_, plan_->Layers[layer], parameters_, seconds);
        // Taken before any hook runs: if one of them plays another state, OnUpdate is skipped for
        // this update.
        const int newest = player.NewestState();
        if (layer == 0) root = progress.Root;

        for (const ClipEvent& event : progress.Events) {
            if (GoesOn(animator) && !CallMethod(host, event.Method, event.Constant)) {
                ContentGap::Report(host.Path(), "clip event receiver", event.Method);
            }
        }
        // There are two entries when a state begins and is left within the same update.
        for (const int state : progress.EnteredStates) RunBehaviours(animator, layer, state, &StateBehaviour::OnEnter);
        if (newest == player.NewestState()) RunBehaviours(animator, layer, newest, &StateBehaviour::OnUpdate);
    }
    return root;
}

void Playback::RunBehaviours(Animator& animator, size_t layer, int state, BehaviourHook hook) {
    const MachinePlan::Layer& planned = plan_->Layers[layer];
    const Behaviours& originals = planned.States[state].Behaviours;
    if (originals.empty()) return;

    Behaviours& own = layers_[layer].BehavioursByState[state];
    // Copied on first use, so that playbacks sharing the plan do not share the behaviours' own
    // data.
    if (own.empty()) own = DeepCopy(originals);
    const LayerPlayer& player = layers_[layer].Player;
    // The player gives info on its newest state, so one that was entered and left at once is
    // passed with its name alone.
    const StateInfo info =
        state == player.NewestState() ? player.NewestInfo(planned) : StateInfo{planned.States[state].Name};
    for (const std::shared_ptr<StateBehaviour>& behaviour : own) {
        if (GoesOn(animator)) Guarded(&animator, [&] { std::invoke(hook, *behaviour, animator, info); });
    }
}

void Playback::MoveRoot(Animator& animator, RootStep step, float deltaTime) const {
    // A handler is told even if UseRootMotion is off or no time has passed, in which case the
    // velocity is zero.
    if (!rootHandler_.Owner && (!animator.UseRootMotion || deltaTime <= 0)) return;
    Object& host = animator.Host();
    const Vec3 delta = host.DirectionToWorld(Scale(step.Offset, host.WorldScale()));
    const RootMotion motion{delta, deltaTime > 0 ? delta / deltaTime : Vec3{}, Quat::AngleAxis(step.Turn, Vec3::Up())};

    if (rootHandler_.Owner) {
        // A handler that is present but not live still holds back the default motion below.
        if (rootHandler_.IsLive()) Guarded(rootHandler_.Owner.Get(), [&] { rootHandler_.Hook->OnRootMotion(motion); });
        return;
    }
    if (step.Turn != 0) host.Turn(motion.Turn);
    if (body_ && !body_->IsKinematic()) {
        // The vertical speed is kept, so falling goes on. The horizontal speed is replaced even by
        // zero, which stops the body when the clips stand still.
        body_->SetVelocity(motion.Velocity.WithY(body_->Velocity().y));
    } else if (step.Offset != Vec3::Zero()) {
        host.Move(delta);
    }
}

void Playback::ShowPose(Animator& animator, float secondsAhead) {
    mixer_.BeginPose();
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        layers_[layer].Player.Mix(plan_->Layers[layer], secondsAhead, mixer_);
    }
    // Solve reads bone positions from the scene, so the pose has to be written before it.
    mixer_.Write();
    if (ikHandlers_.empty()) return;

    IkGoals goals;
    for (const Handler<IkHandler>& handler : ikHandlers_) {
        if (handler.IsLive()) Guarded(handler.Owner.Get(), [&] { handler.Hook->OnIk(goals); });
    }
    ik_.Solve(goals, animator.Host().Rotation());
}

}  // namespace engine
