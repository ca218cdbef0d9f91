/*
 * Turns each super-power on or off by setting flags on the player and its animation controller and
 * by showing or hiding the matching on-screen button. Enable and Disable both end in the Switch of
 * the concrete class, where a flag on the item picks between the power itself and a variant of it.
 * Proceed does not switch anything directly: it passes the item to StuffManager or to the shop's
 * dialog.
 */
#include "game/economy/items/ability_items.h"

#include "engine/reflect/description.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/events/tutorial_gate.h"
#include "game/player/abilities/super_landing_ability.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/superpowers/super_kick.h"

namespace game {
namespace {

// Looked up anew at each call, so no reference to a player is kept between switches. PlayerManager
// must already have its player when an ability is switched.
Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

AnimationController& Locomotion() {
    return *PlayerManager::Instance()->AnimationController;
}

}  // namespace

ENGINE_TYPE(GameItemAbility);
ENGINE_TYPE(GameItemFly);
ENGINE_TYPE(GameItemRope);
ENGINE_TYPE(GameItemSuperKick);
ENGINE_TYPE(GameItemSuperLanding);
ENGINE_TYPE(GameItemWallClimb);

void GameItemAbility::Describe(Description<GameItemAbility>& type) {
    type.Extends<GameItem>()
        .Field("RelatedSkins", &GameItemAbility::RelatedSkins)
        .Field("IsActive", &GameItemAbility::IsActive);
}

void GameItemAbility::Proceed(StuffManager& stuff, bool /*equipOnly*/) {
    if (StuffManager::AlredyEquiped(*this)) {
        stuff.UnequipAbility(*this, true);
    } else {
        ShopManager::Instance()->OpenDialogPanel(*this);
    }
}

void GameItemFly::Describe(Description<GameItemFly>& type) {
    type.Extends<GameItemAbility>()
        .Field("FlyButton", &GameItemFly::FlyButton)
        .Field("ExplosionInvulnerInFly", &GameItemFly::ExplosionInvulnerInFly)
        .Field("CollisionInvulnerInFly", &GameItemFly::CollisionInvulnerInFly);
}

void GameItemFly::Switch(bool on) {
    // The flags are tried in order and only one branch runs: an item with both flags set changes
    // the explosion immunity alone. The fly button belongs to plain flight, so the immunity items
    // leave it as it is.
    if (ExplosionInvulnerInFly) {
        Locomotion().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        Locomotion().SetCollisionInvulStatus(on);
    } else {
        Locomotion().UseSuperFly = on;
        FlyButton->SetActive(on);
    }
    // Switching off, in whichever branch, also resets the locomotion and the move state, so the
    // player does not stay in a movement that relied on the power.
    if (on) return;
    Locomotion().Reset();
    Hero().ResetMoveState();
}

void GameItemRope::Describe(Description<GameItemRope>& type) {
    type.Extends<GameItemAbility>()
        .Field("ShotRopeButton", &GameItemRope::ShotRopeButton)
        .Field("UseInFly", &GameItemRope::UseInFly);
}

void GameItemRope::Switch(bool on) {
    if (UseInFly) {
        Locomotion().UseRopeWhileFlying = on;
    } else {
        Locomotion().useRope = on;
        // The rope itself is enabled at once, but its button appears only if the tutorial is
        // finished at this moment. Switching off hides the button without asking the tutorial.
        ShotRopeButton->SetActive(on && TutorialGate::Instance()->TutorialFinished());
    }
}

void GameItemSuperKick::Describe(Description<GameItemSuperKick>& type) {
    type.Extends<GameItemAbility>().Field("KickButton", &GameItemSuperKick::KickButton);
}

void GameItemSuperKick::Switch(bool on) {
    // Inactive children are searched too, so the kick is found even while its object is inactive.
    // The player must have a SuperKick below it, as the result is used unchecked.
    Hero().Host().FindInChildren<SuperKick>(engine::Search::IncludeInactive)->SetEnabled(on);
    KickButton->SetActive(on);
}

void GameItemSuperLanding::Describe(Description<GameItemSuperLanding>& type) {
    type.Extends<GameItemAbility>().Field("SuperLandingExplosion", &GameItemSuperLanding::SuperLandingExplosion);
}

void GameItemSuperLanding::Switch(bool on) {
    if (SuperLandingExplosion) {
        Hero().UseSuperLandingExplosion = on;
    } else {
        SuperLandingAbility::SetEnabled(on, *PlayerManager::Instance()->DefaulAnimationController);
        // Runs after the ability has been switched, for on and off alike.
        Hero().UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Switch(bool on) {
    Locomotion().EnableClimbWalls = on;
    // Ends a climb in progress; unlike flight, it leaves the player's move state alone.
    if (!on) Locomotion().Reset();
}

}  // namespace game
