/*
 * Runs timed power-ups and those that swap the player model. The time left and the cooldown's
 * start are kept in the profile, and active items are listed in StuffManager. UpdateItem restores
 * the timers, Activate lists the item, OnStep counts it down, and Deactivate starts the cooldown.
 * A player changer adds a check for room and ends other active changers before it switches the
 * model.
 */
#include "game/economy/power_ups/game_item_power_up.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace game {

ENGINE_TYPE(GameItemPowerUp);
ENGINE_TYPE(GameItemPlayerChanger);

void GameItemPowerUp::Describe(Description<GameItemPowerUp>& type) {
    type.Extends<GameItem>()
        .Field("Duration", &GameItemPowerUp::Duration)
        .Field("Cooldawn", &GameItemPowerUp::Cooldawn);
}

void GameItemPowerUp::OnCreate() {
    ShopManager::Instance()->ShopOpeningEvent.Add(this, &GameItemPowerUp::Pause);
    ShopManager::Instance()->ShopCloseningEvent.Add(this, &GameItemPowerUp::Continue);
}

void GameItemPowerUp::OnStep() {
    if (!isActive || Paused) return;
    // The time left falls in steps of updateCD instead of each frame, which also spaces out the
    // writes to the profile. With updateCD at 1 and frames of 0.25 seconds, that is one frame in
    // four.
    if ((remainingUpdateCD -= Time::Delta()) <= 0) {
        remainingUpdateCD = updateCD;
        RemainingDuration -= updateCD;
        StoreTimers();
    }
    if (RemainingDuration <= 0) Deactivate();
}

void GameItemPowerUp::UpdateItem() {
    if (!ShopManager::BoughtAlredy(*this)) return;
    cdStartTime = BaseProfile::FindValue<int64_t>(KeyOf(cdStartStorePrefix)).value_or(0);
    RemainingDuration = BaseProfile::FindValue<int>(KeyOf(durationStorePrefix)).value_or(0);
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // An item in use or cooling down keeps its stored time; otherwise it is filled up again.
    if (!isActive && !IsOnCooldown()) ResetDuration();
}

void GameItemPowerUp::OnBuy() {
    // The start is set back by the whole cooldown, so a new purchase can be used at once: with 60
    // seconds, it counts as begun a minute ago.
    cdStartTime = engine::Calendar::UtcNow().PlusSeconds(-static_cast<double>(Cooldawn)).Ticks;
    ResetDuration();
}

void GameItemPowerUp::ResetDuration() {
    // Owned items add up: a duration of 30 with 3 owned gives 90.
    RemainingDuration = engine::ToInt(static_cast<double>(Duration) * ShopManager::OwnedCount(*this));
    StoreTimers();
}

void GameItemPowerUp::Activate() {
    if (!std::exchange(isActive, true)) StuffManager::ActivePowerUps().emplace_back(this);
}

void GameItemPowerUp::Deactivate() {
    // A second call must not restart the cooldown.
    if (!std::exchange(isActive, false)) return;
    cdStartTime = engine::Calendar::UtcNow().Ticks;
    StoreTimers();
    std::erase(StuffManager::ActivePowerUps(), this);
}

bool GameItemPowerUp::IsOnCooldown() const {
    return TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::StoreTimers() const {
    const engine::Preferences::Batch batch;
    BaseProfile::StoreValue(cdStartTime, KeyOf(cdStartStorePrefix));
    BaseProfile::StoreValue(RemainingDuration, KeyOf(durationStorePrefix));
}

void GameItemPlayerChanger::Describe(Description<GameItemPlayerChanger>& type) {
    type.Extends<GameItemPowerUp>()
        .Field("NewPlayerPrefab", &GameItemPlayerChanger::NewPlayerPrefab)
        .Field("ModelSizeVector", &GameItemPlayerChanger::ModelSizeVector);
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (!GameItemPowerUp::CanBeEquiped()) return false;
    return isActive || (HasRoom() && !PlayerManager::Instance()->Player->Dead);
}

bool GameItemPlayerChanger::HasRoom() const {
    constexpr Vec3 kOverTheGround{0, 0.05f, 0};
    const Object& body = PlayerManager::Instance()->Player->Host();
    const LayerMask obstacles = PlayerManager::Instance()->DefaulAnimationController->ObstaclesLayerMask;
    const auto isClear = [&](Vec3 offset, Vec3 direction, float length) {
        return !engine::Physics::CastRay(body.Position() + kOverTheGround + offset, direction, length, obstacles);
    };
    // The two horizontal rays start one unit to the negative side, so an x of 3 is tested from 1
    // left to 2 right of the body.
    return isClear(-body.Right(), body.Right(), ModelSizeVector.x) && isClear({}, body.Up(), ModelSizeVector.y) &&
           isClear(-body.Forward(), body.Forward(), ModelSizeVector.z);
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // The loop runs over a copy because Deactivate erases from the list. It has to come before
    // SwitchPlayer, since a changer's Deactivate resets the player and would undo the switch.
    for (const Ref<GameItemPowerUp>& other : std::vector(StuffManager::ActivePowerUps())) {
        if (other != this && other.As<GameItemPlayerChanger>()) other->Deactivate();
    }
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
}

}  // namespace game
