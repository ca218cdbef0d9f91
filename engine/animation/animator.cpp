/*
 * Connects a component to the Playback that runs its state machine. The run is made on first use
 * from the machine's plan and dropped when the machine changes, so parameters can be set before
 * the first update. Each update advances the run, then moves the root, then shows the pose. Hooks
 * called on the way may replace the run, so its ownership is shared and checked again between
 * these stages.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/detail/playback.h"
#include "engine/animation/state_machine.h"
#include "engine/base/content_gap.h"
#include "engine/base/log.h"
#include "engine/reflect/description.h"
#include "engine/scene/time.h"

namespace engine {

ENGINE_TYPE(Animator);

void Animator::Describe(Description<Animator>& type) {
    type.Field("Machine", &Animator::machine_)
        .Field("Rig", &Animator::rig_)
        .Field("Clock", &Animator::Clock)
        .Field("Speed", &Animator::Speed)
        .Field("UseRootMotion", &Animator::UseRootMotion);
}

void Animator::OnEnable() {
    entry_.Join(*this);
}

void Animator::OnDisable() {
    entry_.Leave();
    // Resetting now, and not on the way back, keeps what code sets while the object is off.
    if (!Host().IsActive()) Rebind();
}

void Animator::SetMachine(Ref<StateMachine> machine) {
    if (machine == machine_) return;
    machine_ = machine;
    // The next call that needs a run builds one from the new machine; parameters set on the old
    // run are lost with it.
    playback_.reset();
}

void Animator::SetRig(Ref<HumanoidRig> rig) {
    rig_ = rig;
    // The run keeps its states and parameters and only loses its bones, which Advance binds again
    // through the new rig.
    if (playback_) playback_->Unbind();
}

bool Animator::IsReady() const {
    return machine_ && Host().IsActive();
}

void Animator::Rebind() {
    if (playback_) playback_->Restart();
}

Playback* Animator::Running() const {
    if (!machine_) return nullptr;
    if (!playback_) {
        playback_ = std::make_shared<Playback>(machine_->Plan());
    }
    return playback_.get();
}

float* Animator::Parameter(AnimationName name) const {
    Playback* playback = Running();
    float* parameter = playback ? playback->FindParameter(name) : nullptr;
    // Reports only when there is a machine that lacks the name; having no machine at all is
    // silent.
    if (!parameter && playback) ContentGap::Report(Host().Path(), "animator parameter", name.Text());
    return parameter;
}

bool Animator::HasParameter(AnimationName name) const {
    Playback* playback = Running();
    return playback && playback->FindParameter(name);
}

void Animator::SetFloat(AnimationName name, float value) {
    float* parameter = Parameter(name);
    if (!parameter) return;
    // A value that is not finite is logged and the parameter keeps its old one.
    if (std::isfinite(value)) {
        *parameter = value;
    } else {
        Log::Error("{}: an animation parameter must be finite", Label());
    }
}

void Animator::SetDampedFloat(AnimationName name, float target, float dampTime) {
    constexpr float kArrived = 1e-4f;
    // The share of the gap that remains after this frame. Shares multiply, so two short frames
    // leave as much as one long frame. From 0 toward 10 with a dampTime of 0.1, a frame of 0.1
    // seconds keeps 0.37 and gives about 6.3. A dampTime of 0 or less jumps to the target.
    const float kept = dampTime > 0 ? std::exp(-Time::Delta() / dampTime) : 0;
    const float gap = (GetFloat(name) - target) * kept;
    // The decay alone would only come ever nearer, so a gap below 0.0001 is closed outright.
    SetFloat(name, std::abs(gap) < kArrived ? target : target + gap);
}

float Animator::GetFloat(AnimationName name) const {
    const float* parameter = Parameter(name);
    return parameter ? *parameter : 0;
}

void Animator::Play(AnimationName state, int layer) {
    Playback* playback = Running();
    if (playback && !playback->Play(state, layer)) {
        ContentGap::Report(Host().Path(), fmt::format("animator state of layer {}", layer), state.Text());
    }
}

StateInfo Animator::CurrentState(int layer) const {
    const Playback* playback = Running();
    return playback ? playback->CurrentState(layer) : StateInfo{};
}

Ref<Object> Animator::Bone(HumanBone role) const {
    if (!rig_) return {};
    const auto path = rig_->Paths.find(role);
    // A rig names every role, and a simple model has only some of those bones.
    return path == rig_->Paths.end() ? nullptr : PathOrigin()->TryFindChild(path->second);
}

Ref<Object> Animator::PathOrigin() const {
    // A rig's paths start at the parent of its root bone, which may lie deeper in the model.
    // Without a rig or that bone, they start at the animator's own object.
    const Ref<Object> rootBone = rig_ ? Host().FindDescendant(rig_->RootBone) : nullptr;
    return rootBone ? rootBone->Parent() : Ref(Host());
}

void Animator::Advance(float deltaTime) {
    if (!Running()) return;
    // This copy keeps the run alive to the end of the update, even if a hook makes playback_ let
    // go of it.
    const std::shared_ptr<Playback> playback = playback_;
    const auto stillPlays = [&] {
        if (!IsLive() || playback != playback_) return false;
        // Covers a new run as well as one that a hook has unbound, for instance through SetRig.
        if (!playback->IsBound()) playback->Bind(*this, *PathOrigin());
        return true;
    };

    const RootStep step = playback->Advance(*this, deltaTime * Speed);
    // MoveRoot gets the step, made with Speed applied, together with the unscaled time that it
    // took.
    if (stillPlays()) playback->MoveRoot(*this, step, deltaTime);
    if (stillPlays()) playback->ShowPose(*this, 0);
}

void Animator::ShowPose(float secondsAhead) {
    // Reads playback_ directly, so showing a pose never creates a run, and one without bones is
    // left alone.
    const std::shared_ptr<Playback> playback = playback_;
    if (playback && playback->IsBound()) playback->ShowPose(*this, secondsAhead * Speed);
}

}  // namespace engine
