/*
 * Fires a continuous laser for as long as it is held. StartFireLaser and EndFireLaser, called from
 * outside or by OnFrame from the virtual button, set isPressing, and each frame of pressing runs
 * FireLaser. That casts the aiming ray, turns the body, draws the beam and damages the Entity the
 * ray hit. isStart tracks separately whether the beam is visible, so that it can vanish when
 * nothing is in range and return without a new press.
 */
#include "game/player/abilities/eye_shooting.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/camera_input/controls/controls.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/skills/entity.h"
#include "game/player/skills/laser_beam.h"

namespace game {

ENGINE_TYPE(EyeShooting);

void EyeShooting::MainMaterial::Describe(Description<MainMaterial>& type) {
    type.Field("listRobotSkin", &MainMaterial::listRobotSkin).Field("listCarSkin", &MainMaterial::listCarSkin);
}

void EyeShooting::Describe(Description<EyeShooting>& type) {
    type.Field("materialRobot", &EyeShooting::materialRobot)
        .Field("mainMaterial", &EyeShooting::mainMaterial)
        .Field("dmgLaser", &EyeShooting::dmgLaser)
        .Field("laserTransform", &EyeShooting::laserTransform)
        .Field("beamStart", &EyeShooting::beamStart)
        .Field("beamEnd", &EyeShooting::beamEnd)
        .Field("beam", &EyeShooting::beam)
        .Field("beamEndOffset", &EyeShooting::beamEndOffset)
        .Field("textureScrollSpeed", &EyeShooting::textureScrollSpeed)
        .Field("textureLengthScale", &EyeShooting::textureLengthScale)
        .Field("range", &EyeShooting::range)
        .Field("skin", &EyeShooting::skin)
        .Field("fireButton", &EyeShooting::fireButton)
        .Method("StartFireLaser", &EyeShooting::StartFireLaser)
        .Method("EndFireLaser", &EyeShooting::EndFireLaser);
}

void EyeShooting::OnStart() {
    line = beam->Find<engine::LineRenderer>();
    ChangeSkin();
}

void EyeShooting::ChangeSkin() {
    // Changes the material itself, so everything drawn with it takes the new texture; call this
    // again after changing skin.
    materialRobot->Values.Slot().Texture = engine::At(mainMaterial.listRobotSkin, static_cast<size_t>(skin));
}

void EyeShooting::Show(bool on) const {
    beamStart->SetActive(on);
    beamEnd->SetActive(on);
    beam->SetActive(on);
}

void EyeShooting::StartFireLaser() {
    isPressing = isStart = true;
    Show(true);
}

void EyeShooting::EndFireLaser() {
    isPressing = isStart = false;
    Show(false);
}

void EyeShooting::OnFrame() {
    // Start and End run on a change of the button, not on each frame it is held.
    if (!fireButton.empty() && Controls::GetButton(fireButton) != isPressing) {
        isPressing ? EndFireLaser() : StartFireLaser();
    }
    if (isPressing) FireLaser();
}

void EyeShooting::FireLaser() {
    const TargetManager& aiming = *TargetManager::Instance();
    const auto hit = engine::Physics::CastRay(aiming.GetCameraScreenPointToRay(), range, aiming.ShootingLayerMask);
    if (!hit) {
        isStart = false;
        return Show(false);
    }
    // Turned before the start is read, so that a laser origin on the body is up to date.
    LookAt();
    if (!std::exchange(isStart, true)) Show(true);
    const Vec3 start = laserTransform->Position();
    const LaserBeamParts parts{*beamStart, *beamEnd, *beam, *line};
    const Vec3 end = parts.Draw(start, hit->Point - start, Host().Position(), beamEndOffset, aiming.ShootingLayerMask);
    ScrollBeamTexture(*line, Distance(start, end), textureLengthScale, textureScrollSpeed);
    // The target is what the aiming ray hit, not what the beam ran into on its way from the eye.
    // With dmgLaser 2, 60 frames a second deal 120.
    if (const Ref<game::Entity> target = hit->Collider->Host().Find<game::Entity>())
        target->Damaged(dmgLaser, TypeDamaged::Laser, false);
}

void EyeShooting::LookAt() {
    const Vec3 look = TargetManager::Instance()->GetCameraScreenPointToRay().Direction.Flat();
    // Looking straight up or down leaves no heading to turn to.
    if (look.LengthSquared() == 0) return;
    const Vec3 angles = Host().Rotation().EulerAngles();
    Host().SetRotation(Quat::Euler(angles.x, Quat::LookRotation(look).EulerAngles().y, angles.z));
}

}  // namespace game
