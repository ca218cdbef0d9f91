/*
 * Ties the particles to the default player's events: the start of super-flight starts them, while
 * its end, and the player being disabled or enabled, stops them.
 */
#include "game/player/effects/vfx_triggerable_on_fly.h"

#include "engine/reflect/description.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(VFXTriggerableOnFly);

void VFXTriggerableOnFly::OnStart() {
    // A flight already under way has raised its start event before anyone listened here, so the
    // state is read once.
    if (PlayerManager::Instance()->DefaulPlayer->IsFlying()) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    const PlayerManager& players = *PlayerManager::Instance();
    ListenForTrigger(players.DefaulAnimationController->StartSuperFlyEvent, &VFXTriggerableOnFly::StartVFX);
    ListenForTrigger(players.DefaulAnimationController->StopSuperFlyEvent, &VFXTriggerableOnFly::StopVFX);
    ListenForTrigger(players.DefaulPlayer->PlayerDisableEvent, &VFXTriggerableOnFly::StopVFX);
    ListenForTrigger(players.DefaulPlayer->PlayerEnableEvent, &VFXTriggerableOnFly::StopVFX);
}

}  // namespace game
