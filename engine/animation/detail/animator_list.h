#pragma once

#include "engine/animation/animator.h"

namespace engine {

/// Advances the live animators, in the order of their enabling.
class AnimatorList {
public:
    static void RunStep();
    static void RunFrame();
};

}  // namespace engine
