/*
 * Describes the fade group's fields; the mask has none, as the canvas needs only its enabled state
 * and its widget.
 */
#include "engine/ui/groups.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(FadeGroup);
ENGINE_TYPE(ClipMask);

void FadeGroup::Describe(Description<FadeGroup>& type) {
    type.Field("Alpha", &FadeGroup::Alpha)
        .Field("Interactable", &FadeGroup::Interactable)
        .Field("StopsPointers", &FadeGroup::StopsPointers);
}

}  // namespace engine
