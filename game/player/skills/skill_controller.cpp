#include "game/player/skills/skill_controller.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"

namespace game {

ENGINE_TYPE(SkillController);

void SkillController::Describe(Description<SkillController>& type) {
    type.Field("chargeEffect", &SkillController::chargeEffect);
}

void SkillController::EventWhenPlayerDie() {
    CameraManager::Instance()->SetEnabled(true);
    playerState = PlayerState::Idle;
    if (chargeEffect) chargeEffect->SetActive(false);
}

}  // namespace game
