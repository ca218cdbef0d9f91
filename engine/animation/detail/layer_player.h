#pragma once

#include <span>
#include <vector>

#include "engine/animation/detail/machine_plan.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

class PoseMixer;

/// Root motion in the animated object's own space.
struct RootStep {
    Vec3 Offset;
    float Turn = 0;  ///< degrees
};

/// What advancing a layer gave rise to. Game code hears of it afterwards, since it may reset the layer.
struct LayerProgress {
    RootStep Root;
    std::vector<ClipEvent> Events;
    std::vector<int> EnteredStates;
};

/// Runs the states of one layer: their clocks, their transitions and the fades between them.
class LayerPlayer {
public:
    /// Drops whatever plays, and begins the state.
    void Play(int state);
    LayerProgress Advance(const MachinePlan& plan, const MachinePlan::Layer& layer, std::span<float> parameters,
                          float seconds);
    void Mix(const MachinePlan::Layer& layer, float secondsAhead, PoseMixer& mixer) const;

    /// The state entered last. It alone can be left, and runs its behaviours.
    int NewestState() const { return playing_.back().State; }
    StateInfo NewestInfo(const MachinePlan::Layer& layer) const { return playing_.back().Info(layer); }
    StateInfo OldestInfo(const MachinePlan::Layer& layer) const { return playing_.front().Info(layer); }

private:
    struct PlayingState {
        int State = 0;
        float FadeLength = 0;  ///< seconds
        float Age = 0;         ///< seconds
        bool Begun = false;
        double Time = 0;    ///< the place in the clips, in passes; it falls while playing backwards
        double Passes = 0;  ///< played in either direction
        float Rate = 0;     ///< passes a second
        float Speed = 1;
        float Share = 1;  ///< of the layer's pose
        std::vector<float> Weights;

        void ReadParameters(const MachinePlan::State& state, std::span<const float> parameters);
        void Advance(const MachinePlan::State& state, float seconds, LayerProgress& progress);
        StateInfo Info(const MachinePlan::Layer& layer) const;
    };

    void Begin(const MachinePlan::Layer& layer, std::span<const float> parameters, LayerProgress& progress);
    const MachinePlan::Exit* FindOpenExit(const MachinePlan::Layer& layer, std::span<const float> parameters) const;
    void ShareOut();

    std::vector<PlayingState> playing_;  ///< oldest first: each fades in over all those before it
};

}  // namespace engine
