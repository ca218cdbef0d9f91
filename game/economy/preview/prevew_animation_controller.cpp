/*
 * Drives the dummy's animator through one integer parameter and remembers the pose last set, so
 * that a repeated request can be told from a new one. That memory starts from what the animator
 * holds at creation.
 */
#include "game/economy/preview/prevew_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/economy/preview/preview_names.h"

namespace game {
namespace {

// Relies on the order of the enumerators: whatever stands between Slam and Lazer is replayed when
// asked for again.
bool IsSkillPose(PreviewAnimType type) {
    return type >= PreviewAnimType::Slam && type <= PreviewAnimType::Lazer;
}

}  // namespace

ENGINE_TYPE(PrevewAnimationController);

void PrevewAnimationController::Describe(Description<PrevewAnimationController>& type) {
    type.Field("animationToPlay", &PrevewAnimationController::animationToPlay);
}

void PrevewAnimationController::OnCreate() {
    animator = Host().Get<engine::Animator>();
    currenAnimType = static_cast<PreviewAnimType>(animator->GetInt(preview_names::kAnimationType));
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType type) {
    if (type != currenAnimType || IsSkillPose(type)) Play(type);
}

// Idle comes first, since setting the parameter to the value it already has would not restart a
// pose.
void PrevewAnimationController::Play(PreviewAnimType type) {
    animator->Play(preview_names::kIdleState);
    animator->SetInt(preview_names::kAnimationType, static_cast<int>(type));
    currenAnimType = type;
}

}  // namespace game
