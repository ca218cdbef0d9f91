/*
 * Runs the crosshair, the search for an auto-aim target and the casting of shots. A slow repeating
 * search picks the target, and the frame update turns it into a screen point that the crosshair
 * image glides towards. Camera shots aim through the image where it is currently drawn, so
 * auto-aim bends them without any further step. The shooting methods all end in CastWithRay, which
 * decides what was hit and whether it counts as an enemy.
 */
#include "game/player/aiming/target_manager.h"

#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/actors/factions/factions_manager.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/tags.h"
#include "game/core/profile/base_profile.h"
#include "game/player/player_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

using engine::Physics;
using engine::Ray;

constexpr std::string_view kAutoAimKey = "AutoAim";
constexpr float kVehiclePierceRange = 4;  // metres
constexpr float kBeamRange = 300;         // metres

/// The first thing on the ray, or its far end.
Vec3 PointOn(const Ray& ray, float length, LayerMask layers) {
    const auto hit = Physics::CastRay(ray, length, layers);
    return hit ? hit->Point : ray.PointAt(length);
}

/// Lets a shot that met a vehicle go on to whoever sits behind its shell.
void PierceVehicle(CastResult& result) {
    // Starts at the point of impact and looks only at the character layer, so the vehicle's shell
    // cannot stop this second ray.
    const auto hit = Physics::CastRay(result.HitPosition, result.HitVector, kVehiclePierceRange,
                                      LayerMask::Named({layer_names::kCharacter}));
    if (const Ref<HitEntity> driver = hit ? hit->Collider->Host().Find<HitEntity>() : nullptr) {
        result.HitPosition = hit->Point;
        result.HitEntity = driver;
    }
}

}  // namespace

ENGINE_TYPE(TargetManager);

void TargetManager::Describe(Description<TargetManager>& type) {
    type.Field("AimingLayerMask", &TargetManager::AimingLayerMask)
        .Field("ShootingLayerMask", &TargetManager::ShootingLayerMask)
        .Field("layerKamejoko", &TargetManager::layerKamejoko)
        .Field("CrosshairImage", &TargetManager::CrosshairImage)
        .Field("CrosshairStart", &TargetManager::CrosshairStart)
        .Field("CrosshairColor", &TargetManager::CrosshairColor)
        .Field("AutoAimToggle", &TargetManager::AutoAimToggle)
        .Field("autoAimPositioningSpeed", &TargetManager::autoAimPositioningSpeed)
        .Field("aimingUpdateRate", &TargetManager::aimingUpdateRate)
        .Field("Camera", &TargetManager::Camera)
        .Field("HumanoidWeaponHoldPosition", &TargetManager::HumanoidWeaponHoldPosition)
        .Method("ChangeAutoAim", &TargetManager::ChangeAutoAim);
}

void TargetManager::OnStart() {
    if (!Camera) Camera = CameraManager::Instance()->RigCamera;
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    if (!CrosshairImage || !CrosshairStart) return;

    // Both points begin at the crosshair's home, so the first frames do not glide in from zero.
    ropeAimPosition = crosshairImagePosition = CrosshairStart->Position();
    CallRepeatedly(0, aimingUpdateRate, &TargetManager::SlowUpdate);
    LoadAutoAim();
}

void TargetManager::OnFrame() {
    if (!CrosshairImage || !CrosshairStart) return;
    // Closes a share of the remaining gap each frame: at speed 1 and a frame of 0.02 s, 2 pixels
    // of a gap of 100. This runs with auto-aim off too, so RopeAimPosition keeps following the
    // target.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
    if (UseAutoAim) CrosshairImage->Host().SetPosition(ropeAimPosition);
    if (!HideCrosshair && CrosshairImage->IsEnabled()) UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    // The target is projected anew on each update, so the crosshair tracks a moving target between
    // two searches.
    crosshairImagePosition = AutoAimTarget && MoveCrosshair
                                 ? Camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset())
                                 : CrosshairStart->Position();
    CrosshairImage->Color = AutoAimTarget && ColorCrosshair && UseAutoAim ? Color::Red() : CrosshairColor;
}

void TargetManager::SlowUpdate() {
    // Cleared first, so that each early return below leaves no target. A search that runs while
    // the component is disabled thus drops the old one.
    AutoAimTarget = nullptr;
    if (!IsEnabled()) return;
    // The ray goes through the crosshair's home, not through the moved image; otherwise following
    // a target would shift the next search.
    const auto hit = Physics::CastRay(GetCameraScreenPointToRay(), Reach(0), AimingLayerMask);
    // A fighter's aiming trigger hangs below it.
    const Ref<HitEntity> entity = hit ? hit->Collider->Host().FindInParents<HitEntity>() : nullptr;
    // From some angles the ray passes through the player, who would then draw the rope's aim onto itself.
    if (!entity || entity->Dead || entity->Host().Tag() == tags::kPlayer) return;
    AutoAimTarget = entity->Host();
    autoAimOffset = entity->NpcShootVectorOffset;
}

Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage->Host().Position();
}

Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->DirectionToWorld(autoAimOffset) : Vec3{};
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(kAutoAimKey, false);
    ShowAutoAim();
}

void TargetManager::SaveAutoAim() const {
    BaseProfile::StoreValue(UseAutoAim, kAutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    // Without this guard the toggle's event, raised from inside ShowAutoAim, would flip the
    // setting straight back.
    if (isShowingAutoAim_) return;
    UseAutoAim = !UseAutoAim;
    ShowAutoAim();
    // OnFrame moves the image only while auto-aim is on, so after switching off it would stay
    // wherever the last target had drawn it.
    CrosshairImage->Host().SetPosition(CrosshairStart->Position());
    SaveAutoAim();
}

void TargetManager::ShowAutoAim() {
    if (!AutoAimToggle) return;
    // The toggle raises its event for a change from code too, and that event is wired to ChangeAutoAim.
    isShowingAutoAim_ = true;
    AutoAimToggle->SetOn(UseAutoAim);
    isShowingAutoAim_ = false;
}

float TargetManager::Reach(float distance) const {
    return distance > 0 ? distance : Camera->FarClipPlane();
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    return Camera->ScreenPointToRay(CrosshairStart->Position());
}

Vec3 TargetManager::GetHitPointFormCamera() const {
    return PointOn(GetCameraScreenPointToRay(), kBeamRange, layerKamejoko);
}

// Works in two rays: one from the camera finds the point under the crosshair, the other runs from
// the weapon towards that point. The shot so lands on the crosshair although muzzle and camera
// stand apart. With no custom weapon, the player's current weapon must be a ranged one.
// `shotDirVector` returns the direction with scatter included.
CastResult TargetManager::ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Vec3& shotDirVector,
                                          float maxShotDistance, Ref<RangedWeapon> customWeapon,
                                          bool humanoidShoot) const {
    const Ref<RangedWeapon> weapon =
        customWeapon ? customWeapon : PlayerManager::Instance()->WeaponController->CurrentWeapon().As<RangedWeapon>();
    const Object& muzzle = *weapon->Muzzle;

    Vec3 origin = muzzle.Position();
    if (humanoidShoot) {
        // Keeps only the muzzle's sideways offset from the owner. With the default hold position,
        // a muzzle at local (0.3, 1.4, 0.8) gives an origin at local (0.3, 1, 0).
        origin = owner.Host().PointToWorld({owner.Host().PointToLocal(origin).x, HumanoidWeaponHoldPosition.y, 0});
    }
    const Vec3 aimPoint = PointOn(Camera->ScreenPointToRay(CurrCrosshairPosition()), Reach(0), ShootingLayerMask);
    Vec3 direction = (aimPoint - origin).Normalized();
    // An obstacle close to the camera can put the aim point behind the muzzle. The negative dot
    // product shows this, and the shot then goes along the camera's view instead of backwards.
    if (!weapon->IgnoreMuzzleDirection && Dot(direction, muzzle.Forward()) < 0) direction = Camera->Host().Forward();

    // Scatter is added to a unit vector, so its size relative to 1 sets the spread; the sum is not
    // normalized here.
    shotDirVector = direction + scatterVector;
    return CastWithRay(owner, {origin, shotDirVector}, maxShotDistance);
}

CastResult TargetManager::ShootFromCamera(HitEntity& owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) const {
    Vec3 direction;
    // Zero makes Reach fall back to the camera's far plane, so without a custom weapon the current
    // weapon's own attack distance plays no part.
    const float distance = customWeapon ? customWeapon->AttackDistance : 0;
    return ShootFromCamera(owner, scatterVector, direction, distance, customWeapon, false);
}

CastResult TargetManager::ShootAt(HitEntity& owner, Vec3 direction, float maxShootDistance) const {
    // The hold position is added in world axes, without the owner's rotation: by default an owner
    // at (5, 0, 2) shoots from (5, 1, 2).
    return ShootFromAt(owner, owner.Host().Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

CastResult TargetManager::ShootFromAt(HitEntity& owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) const {
    return CastWithRay(owner, {fromPos, direction}, maxShootDistance);
}

CastResult TargetManager::CastWithRay(HitEntity& owner, const Ray& ray, float maxDistance) const {
    const float reach = Reach(maxDistance);
    const auto hit = Physics::CastRay(ray, reach, ShootingLayerMask);
    // A miss still carries a usable end point and length, but no target object.
    if (!hit) return {.HitPosition = ray.PointAt(reach), .HitVector = ray.Direction, .RayLength = reach};

    CastResult result{
        .TargetObject = hit->Collider->Host(),
        .HitPosition = hit->Point,
        .TargetType = TargetType::Default,
        .HitVector = ray.Direction,
        .RayLength = hit->Distance,
    };
    const auto entity = result.TargetObject->Find<HitEntity>();
    // A shot that meets its own shooter is reported like scenery: the object is set, but no
    // HitEntity.
    if (!entity || entity == owner) return result;

    result.HitEntity = entity;
    // Dead and friendly entities are still named in HitEntity, while the type stays Default;
    // callers must check the type to tell an enemy.
    if (entity->Dead ||
        FactionsManager::Instance()->GetRelations(owner.Faction, entity->Faction) == Relations::Friendly) {
        return result;
    }
    result.TargetType = TargetType::Enemy;
    // Comes last, so only living vehicles that are not friendly are pierced. A driver found
    // replaces the vehicle in HitEntity and moves HitPosition, while TargetObject and RayLength
    // still describe the shell.
    if (entity.As<VehicleStatus>()) PierceVehicle(result);
    return result;
}

}  // namespace game
