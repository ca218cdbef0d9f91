/*
 * Plays the shared shooting effects at whichever muzzle fired last, and opens and closes the
 * weapon panel. A shot lights the single flash light and emits a burst; OnLateFrame then keeps the
 * light on the muzzle and counts down to switching it off. Since there is one light and one
 * timeout, a new shot from another gun takes the flash over. Traces are independent of that state.
 */
#include "game/weapons/shot_effects/weapon_manager.h"

#include "engine/reflect/description.h"
#include "engine/render/light.h"
#include "game/events/game_screen.h"
#include "game/weapons/shot_effects/shot_sfx.h"

namespace game {
namespace {

// Serves both bursts and traces. The three effects have one type, so passing them in the wrong
// order would still compile. Any type other than the two lasers gets the gun's effect.
template <class Effect>
Effect Choose(ShotSFXType type, Effect gun, Effect laser, Effect alternativeLaser) {
    if (type == ShotSFXType::AlternativeLaser) return alternativeLaser;
    return type == ShotSFXType::Laser ? laser : gun;
}

}  // namespace

ENGINE_TYPE(WeaponManager);

void WeaponManager::Describe(Description<WeaponManager>& type) {
    type.Field("FlashLight", &WeaponManager::FlashLight)
        .Field("GunShotSfx", &WeaponManager::GunShotSfx)
        .Field("LaserShotSfx", &WeaponManager::LaserShotSfx)
        .Field("AlternativeLaserShotSfx", &WeaponManager::AlternativeLaserShotSfx)
        .Field("GunTraceSfx", &WeaponManager::GunTraceSfx)
        .Field("LaserTraceSfx", &WeaponManager::LaserTraceSfx)
        .Field("AlternativeLaserTraceSfx", &WeaponManager::AlternativeLaserTraceSfx)
        .Field("DoFlash", &WeaponManager::DoFlash)
        .Field("FlashDuration", &WeaponManager::FlashDuration)
        .Field("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel)
        .Method("OpenWeaponPanel", &WeaponManager::OpenWeaponPanel)
        .Method("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel);
}

void WeaponManager::OnCreate() {
    Register();
    // Keeps the light dark until the first shot.
    FlashLight->Intensity = 0;
}

// The light follows the muzzle without becoming its child, so that it cannot be lost with the gun.
void WeaponManager::OnLateFrame() {
    if (!isFlashing) return;
    // Once the muzzle is empty, the light stays where it last was until the flash ends.
    if (flashingMuzzle_) FlashLight->Host().SetPosition(flashingMuzzle_->Position());
    // The timeout runs only while DoFlash is set. From 0.1 s with frames of 0.04 s it goes 0.06,
    // 0.02, -0.02, so the light goes out in the third frame.
    if (DoFlash && (flashTimeout -= Time::Delta()) < 0) StopShootSFX();
}

void WeaponManager::StartShootSFX(Object& muzzle, ShotSFXType type) {
    flashingMuzzle_ = muzzle;
    // Refilled by each shot, so rapid fire keeps the light on without a gap.
    flashTimeout = FlashDuration;
    isFlashing = true;
    FlashLight->Intensity = 1;
    GetShotSFX(type)->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::StartTraceSfx(const Object& muzzle, ShotSFXType type, Vec3 direction) const {
    // Takes the shot's direction rather than the muzzle's forward, since scatter can make the two
    // differ.
    GetTraceSFX(type)->Emit(muzzle.Position(), direction);
}

void WeaponManager::StopShootSFX() {
    // Does nothing unless a flash is running, so it can be called repeatedly. The muzzle is kept;
    // ResetShootSFX drops it.
    if (std::exchange(isFlashing, false)) FlashLight->Intensity = 0;
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    flashingMuzzle_ = {};
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    return Choose(type, GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx);
}

Ref<TraceSFX> WeaponManager::GetTraceSFX(ShotSFXType type) const {
    return Choose(type, GunTraceSfx, LaserTraceSfx, AlternativeLaserTraceSfx);
}

void WeaponManager::OpenWeaponPanel() {
    // The panel's visibility and the pause change together. Hiding the panel directly would skip
    // the Resume in CloseWeaponPanel.
    chooseWeaponPanel->SetActive(true);
    GameScreen::instance->Pause();
}

void WeaponManager::CloseWeaponPanel() {
    chooseWeaponPanel->SetActive(false);
    GameScreen::instance->Resume();
}

}  // namespace game
