#pragma once

#include "game/actors/combat/weapon_types.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class Light;
}

namespace game {

class GunSFX;
class TraceSFX;

/// Owns the muzzle flash, bursts and traces that all guns share, and the HUD's weapon panel.
class WeaponManager : public Component, public SceneInstance<WeaponManager> {
public:
    Ref<engine::Light> FlashLight;
    Ref<GunSFX> GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx;
    Ref<TraceSFX> GunTraceSfx, LaserTraceSfx, AlternativeLaserTraceSfx;
    bool DoFlash = true;         ///< without it a flash stays lit until it is stopped
    float FlashDuration = 0.1f;  ///< seconds
    Ref<Object> chooseWeaponPanel;

    /// Empty in a scene without one.
    static Ref<WeaponManager> Instance() { return instance; }

    void StartShootSFX(Object& muzzle, ShotSFXType type);
    void StartTraceSfx(const Object& muzzle, ShotSFXType type, Vec3 direction) const;
    void StopShootSFX();
    /// Also lets go of the last muzzle.
    void ResetShootSFX();

    Ref<GunSFX> GetShotSFX(ShotSFXType type) const;
    Ref<TraceSFX> GetTraceSFX(ShotSFXType type) const;

    /// These also pause and resume play.
    void OpenWeaponPanel();
    void CloseWeaponPanel();

    static void Describe(Description<WeaponManager>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Object> flashingMuzzle_;
    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace game
