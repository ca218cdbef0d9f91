#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// Keeps the first object that holds the ad components alive across scenes, and destroys later ones.
class AdsPrefabController : public Component, public SceneInstance<AdsPrefabController> {
private:
    void OnCreate() override;
};

}  // namespace game
