#include "game/player/effects/vfx_triggerable_on_fly.h"

#include "engine/reflect/description.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(VFXTriggerableOnFly);

void VFXTriggerableOnFly::OnStart() {
    if (PlayerManager::Instance()->DefaulPlayer->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const PlayerManager& players = *PlayerManager::Instance();
    players.DefaulAnimationController->StartSuperFlyEvent.Add(this, &VFXTriggerableOnFly::StartVFX);
    players.DefaulAnimationController->StopSuperFlyEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
    players.DefaulPlayer->PlayerDisableEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
    players.DefaulPlayer->PlayerEnableEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    const Ref<PlayerManager> players = PlayerManager::instance;
    if (!players || !players->DefaulPlayer || !players->DefaulAnimationController) return;  // gone with the scene
    players->DefaulAnimationController->StartSuperFlyEvent.RemoveAll(this);
    players->DefaulAnimationController->StopSuperFlyEvent.RemoveAll(this);
    players->DefaulPlayer->PlayerDisableEvent.RemoveAll(this);
    players->DefaulPlayer->PlayerEnableEvent.RemoveAll(this);
}

}  // namespace game
