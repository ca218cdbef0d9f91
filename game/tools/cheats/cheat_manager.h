#pragma once

#include "game/prelude.h"

namespace game {

class MultiCamerasConfig;
class Player;

/// The cheat page's actions on the wallet, the current player's stats, the camera and the map mark.
class CheatManager : public Component {
public:
    Ref<Object> cheatPanel;  ///< whose buttons call the actions
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;
    int moneyForAdd = 1'000'000;
    int GemsForAdd = 10'000;
    Ref<MultiCamerasConfig> FirstConfig;
    Ref<MultiCamerasConfig> SecondConfig;
    /// Whether SecondConfig is the one applied.
    bool config = false;

    void AddHealth();
    void AddMoney();
    void AddGems();
    void AddExperience();
    void ResetStamina();
    /// Applies the other configuration.
    void ChangeCameraConfig();
    /// Applies SecondConfig when true, FirstConfig otherwise.
    void ChangeCameraConfig(bool second);
    /// Moves the marked quest on to the task after its current one, which may complete it. Throws on a marked quest
    /// without a current task.
    void CompleteTask();
    /// Puts the player on the first surface below the map mark.
    void Teleport();

    static void Describe(Description<CheatManager>& type);

private:
    /// The player now, which a character switch changes. Throws when there is none.
    static Player& CurrentPlayer();
};

}  // namespace game
