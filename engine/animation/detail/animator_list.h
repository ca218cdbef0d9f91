#pragma once

#include "engine/animation/animator.h"

namespace engine {

/// The live animators, advanced in the order of their enabling.
class AnimatorList {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);

    static void RunStep();
    static void RunFrame();
};

}  // namespace engine
