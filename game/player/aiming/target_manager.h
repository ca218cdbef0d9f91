#pragma once

#include "engine/math/geometry.h"
#include "game/camera_input/modes/auto_aim.h"
#include "game/core/bases/scene_instance.h"
#include "game/weapons/ranged/aiming.h"
#include "game/weapons/ranged/cast_result.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

class MultiCamera;
class RangedWeapon;

/// The aiming service: owns the crosshair, finds the auto-aim target under it, and casts every shot.
///
/// A shot's distance that is not positive means as far as the camera sees.
class TargetManager : public Component, public SceneInstance<TargetManager, IAiming, IAutoAim> {
public:
    LayerMask AimingLayerMask;    ///< where auto-aim looks for a target
    LayerMask ShootingLayerMask;  ///< what a shot can hit
    LayerMask layerKamejoko;      ///< what the energy beam can hit
    Ref<engine::Image> CrosshairImage;
    Ref<Object> CrosshairStart;  ///< the crosshair's home on the screen
    Color CrosshairColor;
    Ref<engine::Toggle> AutoAimToggle;
    float autoAimPositioningSpeed = 1;
    float aimingUpdateRate = 0.5f;  ///< seconds between searches for a target
    Ref<MultiCamera> Camera;
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    bool UseAutoAim = false;
    bool HideCrosshair = false;
    bool MoveCrosshair = true;   ///< it follows the target
    bool ColorCrosshair = true;  ///< it turns red on the target
    Ref<Object> AutoAimTarget;

    /// The crosshair's smoothed screen point.
    Vec3 RopeAimPosition() const { return ropeAimPosition; }
    Vec3 CurrCrosshairPosition() const;
    bool IsAutoAimOn() const override { return UseAutoAim; }
    Ref<Object> AutoAimedTarget() const override { return AutoAimTarget; }
    Vec3 TargetLocalOffset() const override;

    CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Vec3& shotDirVector, float maxShotDistance,
                               Ref<RangedWeapon> customWeapon, bool humanoidShoot) const override;
    CastResult ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const override;
    CastResult ShootAt(HitEntity& owner, Vec3 direction, float maxShootDistance) const override;
    CastResult ShootFromAt(HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const override;
    CastResult CastWithRay(HitEntity& owner, const engine::Ray& ray, float maxDistance) const;

    engine::Ray GetCameraScreenPointToRay() const override;
    LayerMask AimingLayer() const override { return AimingLayerMask; }
    Vec3 GetHitPointFormCamera() const;

    void LoadAutoAim();
    void SaveAutoAim() const;
    void ChangeAutoAim();

    static void Describe(Description<TargetManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnFrame() override;

    void SlowUpdate();
    void UpdateCrosshair();
    void ShowAutoAim();
    float Reach(float distance) const;

    Vec3 crosshairImagePosition;  ///< where the crosshair is heading
    Vec3 ropeAimPosition;
    Vec3 autoAimOffset;  ///< in the target's axes
    bool isShowingAutoAim_ = false;
};

}  // namespace game
