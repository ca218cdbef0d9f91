#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_name.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// A state machine with every name turned into an index, so that playing it compares no text.
struct MachinePlan {
    static constexpr int kNone = -1;

    /// One property of one object, whichever clips key it.
    struct Channel {
        std::string Path;
        TrackKind Kind;
        std::string Field;

        bool operator==(const Channel&) const = default;
    };

    struct Parameter {
        AnimationName Name;
        bool IsTrigger;
        float Default;
    };

    struct Condition {
        int Parameter;
        Comparison Test;
        float Value;
    };

    struct Exit {
        int To;
        std::vector<Condition> Conditions;
        float Fade;
        std::optional<float> ExitTime;
        bool Restarts;
    };

    struct Motion {
        Ref<AnimationClip> Clip;
        std::vector<int> Channels;  ///< one for each of the clip's tracks; kNone where the layer's mask bars it
    };

    struct State {
        AnimationName Name;
        std::vector<Motion> Motions;
        std::vector<Vec2> BlendPoints;  ///< one for each motion
        int BlendX, BlendY, SpeedParameter;
        float Speed;
        bool Loops;
        std::vector<Exit> Exits;
        std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
    };

    struct Layer {
        std::vector<State> States;
        std::vector<Exit> FromAnyState;
        std::vector<std::string> Mask;  ///< kept to check against the bones that the animator finds
    };

    /// Throws Error on a state, parameter or clip that the machine names and does not have.
    explicit MachinePlan(const StateMachine& machine);

    std::vector<Parameter> Parameters;
    std::vector<Channel> Channels;
    std::vector<Layer> Layers;
};

}  // namespace engine
