#pragma once

#include <cstdint>

#include "game/economy/items/game_item.h"

namespace game {

/// An item that runs for a time and then cools down. Both timers survive a restart, and stand while the shop is open.
class GameItemPowerUp : public GameItem {
public:
    static constexpr int updateCD = 3;  ///< the seconds by which its time is counted down and stored
    static constexpr std::string_view durationStorePrefix = "duration";
    static constexpr std::string_view cdStartStorePrefix = "cdStart";

    int Duration = 60;       ///< seconds for each one owned
    int64_t Cooldawn = 600;  ///< seconds

    bool isActive = false;
    bool Paused = false;
    int RemainingDuration = 0;
    int RemainingCooldawn = 0;  ///< as of its last selection in the shop

    bool CanBeEquiped() const override { return RemainingDuration > 0 || !IsOnCooldown(); }
    /// Takes up the stored timers.
    void Init() override { UpdateItem(); }
    void UpdateItem() override;
    /// Ends the cooldown.
    void OnBuy() override;
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::PowerUp; }
    /// Switches it off when it runs, and on otherwise, `equipOnly` or not.
    void Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) override { isActive ? Deactivate() : Activate(); }

    virtual void Activate();
    /// Starts the cooldown.
    virtual void Deactivate();
    void Pause() { Paused = true; }
    void Continue() { Paused = false; }
    void ResetDuration();

    static void Describe(Description<GameItemPowerUp>& type);

private:
    void OnCreate() override;
    void OnStep() override;

    bool IsOnCooldown() const;
    std::string KeyOf(std::string_view prefix) const { return fmt::format("{}{}", prefix, ID); }
    void StoreTimers() const;

    int64_t cdStartTime = 0;  ///< a file time
    float remainingUpdateCD = updateCD;
};

/// A power-up that gives the player another body.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    Ref<Object> NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};

    /// Also needs room for the new body.
    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, NewPlayerPrefab); }

    static void Describe(Description<GameItemPlayerChanger>& type);

private:
    bool HasRoom() const;
};

}  // namespace game
