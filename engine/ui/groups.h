#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or switches off everything on and below its object at once.
class FadeGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool StopsPointers = true;

    static void Describe(Description<FadeGroup>& type);
};

/// Shows, and lets pointers hit, what lies below its object only inside its widget.
class ClipMask : public Component {};

}  // namespace engine
