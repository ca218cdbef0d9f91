#pragma once

#include "game/actors/loadout/loadout.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// Keeps the current loadout, and stores it in the profile.
class PlayerStoreProfile : public Component, public SceneInstance<PlayerStoreProfile> {
public:
    static constexpr std::string_view loadoutSavingKey = "Loadout";

    static Loadout& CurrentLoadout();
    static void LoadLoadout();
    static void SaveLoadout();
    static void ClearLoadout();

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
