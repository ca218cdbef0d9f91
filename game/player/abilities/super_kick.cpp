/*
 * Keeps one flag for a super kick under way, shared by all SuperKick components rather than held
 * in each, and lets Reset clear it and hide the HUD button together.
 */
#include "game/player/abilities/super_kick.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

engine::RunState<bool> kickUnderWay;

}  // namespace

ENGINE_TYPE(SuperKick);

void SuperKick::Describe(Description<SuperKick>& type) {
    type.Field("SuperKickButton", &SuperKick::SuperKickButton);
}

bool SuperKick::isInKickState() {
    return *kickUnderWay;
}

void SuperKick::SetInKickState(bool kicking) {
    *kickUnderWay = kicking;
}

void SuperKick::Reset() {
    SetInKickState(false);
    if (SuperKickButton) SuperKickButton->SetActive(false);
}

}  // namespace game
