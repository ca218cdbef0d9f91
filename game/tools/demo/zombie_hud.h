#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// Counts the worms and zombies killed in the camera demo, over a picture of its own.
class ZombieHUD : public Component, public SceneInstance<ZombieHUD> {
public:
    Ref<engine::Image> HUD;
    Ref<engine::Label> text;
    int zombies = 0;
    int worms = 0;

    static void Describe(Description<ZombieHUD>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;
};

}  // namespace game
