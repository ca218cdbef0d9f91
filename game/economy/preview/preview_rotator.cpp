/*
 * Turns the listed models by one shared speed each frame; a drag sets that speed, and after its
 * end the speed eases back to the idle one.
 */
#include "game/economy/preview/preview_rotator.h"

#include "engine/reflect/description.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"

namespace game {

ENGINE_TYPE(PreviewRotator);

void PreviewRotator::Describe(Description<PreviewRotator>& type) {
    type.Field("RotatableTransforms", &PreviewRotator::RotatableTransforms)
        .Field("normalRotationSpeed", &PreviewRotator::normalRotationSpeed)
        .Method("ResetRotators", &PreviewRotator::ResetRotators);
}

// Stored by index, so the model list must keep its order afterwards.
void PreviewRotator::OnStart() {
    defaultRotations.clear();
    for (const Ref<Object>& model : RotatableTransforms) defaultRotations.push_back(model->LocalRotation());
}

void PreviewRotator::OnFrame() {
    // Only the on-screen drag turns the models; the keys that walk the hero must not.
    drug = -Controls::GetAxis(input_names::kHorizontal);
    if (drug != 0) {
        startRotationSpeed = rotationSpeed = drug * DragSpeed;
        x = 0;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += EaseStep;
        // Released at 3 degrees with an idle speed of 0.1, the speed is 1.55 after 50 frames.
        rotationSpeed = startRotationSpeed + (normalRotationSpeed - startRotationSpeed) * std::clamp(x, 0.f, 1.f);
    }
    for (const Ref<Object>& model : RotatableTransforms) model->Turn(Quat::Euler(0, rotationSpeed, 0));
}

// Setting the idle speed also ends an ease under way. Before OnStart no rotations are stored, so
// none are restored.
void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    for (std::size_t i = 0; i < RotatableTransforms.size() && i < defaultRotations.size(); ++i)
        RotatableTransforms[i]->SetLocalRotation(defaultRotations[i]);
}

}  // namespace game
