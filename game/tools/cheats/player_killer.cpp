/*
 * Kills the player when a polled key is pressed or when KillPlayer is called by its bound name.
 * The optional on-screen button is set once, at creation, to show or hide by the kind of build.
 */
#include "game/tools/cheats/player_killer.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "game/actors/damage/hit_entity.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(PlayerKiller);

void PlayerKiller::Describe(Description<PlayerKiller>& type) {
    type.Field("KillButton", &PlayerKiller::KillButton)
        .Field("KillKey", &PlayerKiller::KillKey)
        .Method("KillPlayer", &PlayerKiller::KillPlayer);
}

void PlayerKiller::OnCreate() {
    if (KillButton) KillButton->SetActive(engine::Device::IsDevelopmentBuild());
}

void PlayerKiller::OnFrame() {
    // The key works in every build.
    if (engine::Input::WasPressed(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    // The target is looked up at each call, since the hero may have entered or left a car since
    // the last.
    PlayerManager::Instance()->PlayerAsTarget()->Die();
}

}  // namespace game
