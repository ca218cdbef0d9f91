#pragma once

#include "engine/animation/animation_name.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_fwd.h"

namespace engine {

class Animator;

/// Where a layer of an animator stands.
struct StateInfo {
    AnimationName Name;
    float ClipLength = 0;      ///< seconds, of the state's first clip; 0 without one
    float NormalizedTime = 0;  ///< passes since the state was entered: it keeps growing past 1

    bool Is(AnimationName name) const { return Name == name; }
};

/// Code that content puts on a state. Every animator runs a copy of its own.
class StateBehaviour : public Tracked {
public:
    /// In the update that chose the state, also when it was entered from itself.
    virtual void OnEnter(Animator&, const StateInfo&) {}
    /// In that same update and every later one, until a transition out of the state begins.
    virtual void OnUpdate(Animator&, const StateInfo&) {}

    static void Describe(Description<StateBehaviour>&) {}
};

}  // namespace engine
