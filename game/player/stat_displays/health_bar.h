#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

class HitEntity;

/// An upright health gauge on the immediate-mode layer.
class HealthBar : public Component, public SceneInstance<HealthBar> {
public:
    float PosX = 0;  ///< fraction of the screen, from the left
    float PosY = 0;  ///< fraction of the screen, from the top
    Ref<engine::Texture> HealthBarFull;
    Ref<engine::Texture> HealthBarEmpty;
    /// Whose health it follows, in each pass; without one it shows what SetHealth was last given.
    Ref<HitEntity> Character;

    /// 0 to 100.
    void SetHealth(float value);
    float ShownHealth() const { return health; }

    static void Describe(Description<HealthBar>& type);

private:
    void OnCreate() override { Register(); }
    void OnEnable() override;

    void Draw();

    float health = 0;
};

}  // namespace game
