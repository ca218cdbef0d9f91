/*
 * Plays one layer as a list of states, each with its own clock counted in passes of its clips and
 * not in seconds. An update reads the parameters, moves the playing states on, gathers events and
 * root motion, takes at most one transition, and then shares the pose out between the states still
 * fading. Root motion is therefore weighted by the shares of the update before, while Mix uses the
 * new ones. Play has to come before Advance, which reads the newest entry of playing_.
 */
#include "engine/animation/detail/layer_player.h"

#include <algorithm>

#include "engine/animation/detail/blend_weights.h"
#include "engine/animation/detail/pose_mixer.h"

namespace engine {
namespace {

constexpr float kFaintestWeight = 1e-4f;

// Every parameter is a float here, so it counts as set at any value but 0, and Equals compares
// exactly.
bool Holds(const MachinePlan::Condition& condition, std::span<const float> parameters) {
    const float value = parameters[condition.Parameter];
    switch (condition.Test) {
        case Comparison::IsSet: return value != 0;
        case Comparison::IsClear: return value == 0;
        case Comparison::Below: return value < condition.Value;
        case Comparison::Equals: return value == condition.Value;
        case Comparison::Differs: return value != condition.Value;
    }
    return false;
}

/// Adds the events met on the way between two times, counted in passes. The way includes its start and not its end,
/// so however it is cut into updates, each event belongs to exactly one.
void CollectEvents(const AnimationClip& clip, bool loops, double from, double to, std::vector<ClipEvent>& events) {
    if (clip.Events.empty()) return;
    const size_t first = events.size();
    const bool forwards = from <= to;
    // One pass earlier is searched too, because an event at the very end of a clip falls on the
    // start of the next pass: with Time equal to Length, pass 0 puts it at 1.0.
    const double firstPass = loops ? std::floor(std::min(from, to)) - 1 : 0;
    const double lastPass = loops ? std::floor(std::max(from, to)) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.Events) {
            // The end of a pass that was never played is not the start of this one.
            if (forwards && from == 0 && pass < 0) continue;
            // A loop going from 0.9 to 1.2 meets an event placed at a tenth of the clip in pass 1,
            // where it stands at 1.1.
            const double at = pass + event.Time / clip.Length;
            if (forwards ? from <= at && at < to : to < at && at <= from) events.push_back(event);
        }
    }
    // Playing backwards meets the last event first. Those that other states added earlier keep
    // their places.
    if (!forwards) std::reverse(events.begin() + first, events.end());
}

}  // namespace

void LayerPlayer::PlayingState::ReadParameters(const MachinePlan::State& state, std::span<const float> parameters) {
    Weights.resize(state.Motions.size(), 1);
    if (state.Motions.size() > 1 && state.BlendY == MachinePlan::kNone) {
        WeighAlongLine(state.BlendPoints, parameters[state.BlendX], Weights);
    } else if (state.Motions.size() > 1) {
        WeighInPlane(state.BlendPoints, {parameters[state.BlendX], parameters[state.BlendY]}, Weights);
    }

    // Blending rates and not lengths keeps a long idle clip from slowing the first steps of a walk.
    float rate = state.Motions.empty() ? 1 : 0;
    // Clips of 4 s and 1 s at half weight each give 0.125 + 0.5 = 0.625 passes a second. Without
    // clips the rate stays 1, so a pass lasts a second at Speed 1 and ExitTime still works.
    for (size_t index = 0; index < Weights.size(); ++index) rate += Weights[index] / state.Motions[index].Clip->Length;
    Speed = state.Speed * (state.SpeedParameter == MachinePlan::kNone ? 1 : parameters[state.SpeedParameter]);
    Rate = rate * Speed;
}

void LayerPlayer::PlayingState::Advance(const MachinePlan::State& state, float seconds, LayerProgress& progress) {
    const double step = static_cast<double>(Rate) * seconds;
    // A clip that ran past one of its ends turns round at that end.
    if (!state.Loops && step != 0) Time = step < 0 ? std::min(Time, 1.0) : std::max(Time, 0.0);
    // Time runs on past the end even when the state does not loop, so an event at exactly 1 is
    // still met.
    const double from = std::exchange(Time, Time + step);
    Passes += std::abs(step);
    if (state.Motions.empty() || step == 0) return;

    // Only the heaviest clip sends events, so a blend does not send a similar event once per clip.
    const auto heaviest = std::max_element(Weights.begin(), Weights.end()) - Weights.begin();
    CollectEvents(*state.Motions[heaviest].Clip, state.Loops, from, Time, progress.Events);

    // The part of the step that fell inside the clip. From 0.9 with a step of 0.2 it is half, so
    // half the root motion counts; once past the end, none does.
    const double withinClip = state.Loops ? 1 : (Clamp(Time, 0, 1) - Clamp(from, 0, 1)) / step;
    const float played = static_cast<float>(withinClip) * seconds * Speed * Share;
    for (size_t index = 0; index < Weights.size(); ++index) {
        const AnimationClip& clip = *state.Motions[index].Clip;
        progress.Root.Offset += clip.RootVelocity * (Weights[index] * played);
        progress.Root.Turn += clip.RootTurn * Weights[index] * played;
    }
}

StateInfo LayerPlayer::PlayingState::Info(const MachinePlan::Layer& layer) const {
    const MachinePlan::State& state = layer.States[State];
    return {state.Name, state.Motions.empty() ? 0 : state.Motions.front().Clip->Length, static_cast<float>(Passes)};
}

void LayerPlayer::Play(int state) {
    playing_ = {{.State = state}};
}

LayerProgress LayerPlayer::Advance(const MachinePlan& plan, const MachinePlan::Layer& layer,
                                   std::span<float> parameters, float seconds) {
    LayerProgress progress;
    // A state set by Play begins here, where the parameters are at hand.
    if (!playing_.back().Begun) Begin(layer, parameters, progress);

    for (PlayingState& playing : playing_) {
        playing.ReadParameters(layer.States[playing.State], parameters);
        playing.Advance(layer.States[playing.State], seconds, progress);
        playing.Age += std::abs(seconds);
    }

    if (const MachinePlan::Exit* exit = FindOpenExit(layer, parameters)) {
        // Only triggers that this exit tests are used up. The layers share the parameters, so
        // those advanced later find them cleared.
        for (const MachinePlan::Condition& condition : exit->Conditions) {
            if (plan.Parameters[condition.Parameter].IsTrigger) parameters[condition.Parameter] = 0;
        }
        playing_.push_back({.State = exit->To, .FadeLength = exit->Fade});
        // The new state does not move on until the next update, and its own exits are not tried
        // before then.
        Begin(layer, parameters, progress);
    }
    ShareOut();
    return progress;
}

void LayerPlayer::Begin(const MachinePlan::Layer& layer, std::span<const float> parameters, LayerProgress& progress) {
    PlayingState& newest = playing_.back();
    newest.Begun = true;
    newest.ReadParameters(layer.States[newest.State], parameters);
    // A state that plays backwards starts at the end of its clips.
    if (newest.Rate < 0) newest.Time = 1;
    progress.EnteredStates.push_back(newest.State);
}

const MachinePlan::Exit* LayerPlayer::FindOpenExit(const MachinePlan::Layer& layer,
                                                   std::span<const float> parameters) const {
    const PlayingState& newest = playing_.back();
    const auto isOpen = [&](const MachinePlan::Exit& exit) {
        // The passes must exceed ExitTime, not just reach it. An exit with neither an ExitTime nor
        // conditions is open at once.
        if (exit.ExitTime && newest.Passes <= *exit.ExitTime) return false;
        return std::all_of(exit.Conditions.begin(), exit.Conditions.end(),
                           [&](const MachinePlan::Condition& condition) { return Holds(condition, parameters); });
    };
    // Exits from any state go before the state's own, and in each list the first open one wins.
    for (const MachinePlan::Exit& exit : layer.FromAnyState) {
        if ((exit.Restarts || exit.To != newest.State) && isOpen(exit)) return &exit;
    }
    for (const MachinePlan::Exit& exit : layer.States[newest.State].Exits) {
        if (isOpen(exit)) return &exit;
    }
    return nullptr;
}

// Each state takes its faded part of what the newer ones left, and the last one reached takes the
// rest, so the shares add up to 1. With two newer states both halfway through their fades over an
// old one, the shares are 0.5, 0.25 and 0.25, newest first. A finished fade hides the states
// before it, which are dropped. A FadeLength of 0 counts as finished at once, which also keeps it
// out of the division.
void LayerPlayer::ShareOut() {
    float left = 1;
    for (size_t index = playing_.size(); index-- > 0;) {
        PlayingState& playing = playing_[index];
        if (index == 0 || playing.Age >= playing.FadeLength) {
            playing.Share = left;
            playing_.erase(playing_.begin(), playing_.begin() + index);
            return;
        }
        playing.Share = left * SmoothStep(0, 1, playing.Age / playing.FadeLength);
        left -= playing.Share;
    }
}

void LayerPlayer::Mix(const MachinePlan::Layer& layer, float secondsAhead, PoseMixer& mixer) const {
    for (const PlayingState& playing : playing_) {
        const MachinePlan::State& state = layer.States[playing.State];
        const double time = playing.Time + playing.Rate * secondsAhead;
        // A loop wraps, below 0 as well: -0.25 becomes 0.75. Otherwise the pose holds at the
        // clip's first or last moment.
        const auto fraction = static_cast<float>(state.Loops ? time - std::floor(time) : Clamp(time, 0, 1));
        for (size_t index = 0; index < playing.Weights.size(); ++index) {
            const float weight = playing.Weights[index] * playing.Share;
            if (weight > kFaintestWeight) mixer.Add(state.Motions[index], fraction, weight);
        }
    }
    mixer.EndLayer();
}

}  // namespace engine
