/*
 * Compiles a state machine into a plan whose parts refer to each other by index. The constructor
 * copies the parameters and then runs one LayerPlanner per layer, all of them adding to the same
 * list of channels, so a property keyed by several clips or layers has a single index. An index is
 * a position in the machine's own list, so the plan has to keep states and parameters in the same
 * order. Unknown names and empty entries throw here, before anything plays.
 */
#include "engine/animation/detail/machine_plan.h"

#include <algorithm>

#include "engine/base/checked.h"

namespace engine {
namespace {

// Where names repeat, the first one is found.
template <class Named>
int IndexOf(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.Name == name; });
    if (found == list.end()) throw Error("there is no {} named '{}'", kind, name);
    return static_cast<int>(found - list.begin());
}

// "Spine/Neck" lies within "Spine" and "Spine2" does not, because the branch must be followed by a
// slash or the end of the path.
bool IsWithin(const std::string& path, const std::string& branch) {
    return path.starts_with(branch) && (path.size() == branch.size() || path[branch.size()] == '/');
}

/// Resolves the names of one layer, and adds the channels that its clips key to the plan's.
class LayerPlanner {
public:
    // The machine, the layer and the channels are held by reference, so a planner is usable only
    // while they live.
    LayerPlanner(const StateMachine& machine, const AnimationLayer& layer, std::vector<MachinePlan::Channel>& channels)
        : machine_(machine), layer_(layer), channels_(channels) {}

    MachinePlan::Layer Plan() {
        // Playback starts each layer in state 0, so there has to be one.
        if (layer_.States.empty()) throw Error("the layer '{}' has no state", layer_.Name);
        MachinePlan::Layer planned{.FromAnyState = PlanExits(layer_.FromAnyState), .Mask = layer_.Mask};
        for (const AnimationState& state : layer_.States) planned.States.push_back(PlanState(state));
        return planned;
    }

private:
    MachinePlan::State PlanState(const AnimationState& state) {
        // With two clips or more, ReadParameters looks up BlendX without checking for kNone. A
        // single clip keeps the weight 1 and needs no parameter.
        if (state.Clips.size() > 1 && state.BlendX.empty()) throw Error("'{}' needs a blend parameter", state.Name);
        // Playback calls through each behaviour without testing it for null.
        if (Contains(state.Behaviours, nullptr)) throw Error("'{}' has an empty behaviour", state.Name);
        MachinePlan::State planned{.Name = state.Name,
                                   .BlendX = OptionalParameter(state.BlendX),
                                   .BlendY = OptionalParameter(state.BlendY),
                                   .SpeedParameter = OptionalParameter(state.SpeedParameter),
                                   .Speed = state.Speed,
                                   .Exits = PlanExits(state.Transitions),
                                   .Behaviours = state.Behaviours};
        for (const BlendPoint& point : state.Clips) {
            if (!point.Clip) throw Error("'{}' has an empty clip", state.Name);
            planned.Motions.push_back(PlanMotion(point.Clip));
            // The points keep the order in which the clips are listed. With BlendX alone,
            // WeighAlongLine relies on them ascending in x.
            planned.BlendPoints.push_back(point.At);
        }
        // The clips of a state share one clock, so the first one decides for them all. A state
        // without clips does not loop.
        planned.Loops = !planned.Motions.empty() && planned.Motions.front().Clip->Loops;
        return planned;
    }

    std::vector<MachinePlan::Exit> PlanExits(const std::vector<Transition>& transitions) const {
        std::vector<MachinePlan::Exit> exits;
        for (const Transition& transition : transitions) {
            MachinePlan::Exit exit{IndexOf(layer_.States, transition.To, "state"),
                                   {},
                                   transition.Fade,
                                   transition.ExitTime,
                                   transition.Restarts};
            for (const auto& [parameter, test, value] : transition.Conditions) {
                exit.Conditions.push_back({IndexOf(machine_.Parameters, parameter, "parameter"), test, value});
            }
            exits.push_back(std::move(exit));
        }
        return exits;
    }

    MachinePlan::Motion PlanMotion(Ref<AnimationClip> clip) {
        MachinePlan::Motion motion{clip};
        for (const Track& track : clip->Tracks) {
            motion.Channels.push_back(MayMove(track.Path) ? ChannelOf(track) : MachinePlan::kNone);
        }
        return motion;
    }

    int OptionalParameter(const std::string& name) const {
        return name.empty() ? MachinePlan::kNone : IndexOf(machine_.Parameters, name, "parameter");
    }

    bool MayMove(const std::string& path) const {
        // An empty mask lets the layer move everything.
        return layer_.Mask.empty() || std::any_of(layer_.Mask.begin(), layer_.Mask.end(),
                                                  [&](const std::string& branch) { return IsWithin(path, branch); });
    }

    int ChannelOf(const Track& track) {
        const MachinePlan::Channel channel{track.Path, track.Kind, track.Field};
        const auto index = static_cast<int>(std::find(channels_.begin(), channels_.end(), channel) - channels_.begin());
        // A channel not found gives an index equal to the count, which is just where push_back
        // then puts it.
        if (index == Count(channels_)) channels_.push_back(channel);
        return index;
    }

    const StateMachine& machine_;
    const AnimationLayer& layer_;
    std::vector<MachinePlan::Channel>& channels_;
};

}  // namespace

MachinePlan::MachinePlan(const StateMachine& machine) {
    for (const auto& [name, kind, initial] : machine.Parameters) {
        Parameters.push_back({name, kind == ParameterKind::Trigger, initial});
    }
    for (const AnimationLayer& layer : machine.Layers) {
        Layers.push_back(LayerPlanner(machine, layer, Channels).Plan());
    }
}

}  // namespace engine
