// The laser skill, which burns what lies under the crosshair for as long as its button is held.
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/actors/damage/hit_entity.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/player.h"
#include "game/player/skills/laser_beam.h"
#include "game/player/skills/skill_controller.h"
#include "game/player/skills/skill_hits.h"

namespace game {
namespace {

LaserBeamParts PartsOf(const LASER_SKILL& laser) {
    return {*laser.beamStart, *laser.beamEnd, *laser.beam, *laser.line};
}

}  // namespace

void SkillController::StartFireLaser() {
    // The laser is held and not pressed once, so it skips PassesGate and its delay and tests the
    // state itself.
    if (!Host().IsActive() || playerState != PlayerState::Idle || RagdollIsActive()) return;
    laser_Skill.isPressing = laser_Skill.isStart = true;
    PartsOf(laser_Skill).Show(true);
    playerState = PlayerState::Skill;
}

void SkillController::EndFireLaser() {
    // A release after BreakOffSkill, or without an accepted press, must not set playerState to
    // Idle, as another skill may be running by then.
    if (!laser_Skill.isPressing) return;
    laser_Skill.isPressing = laser_Skill.isStart = false;
    playerState = PlayerState::Idle;
    PartsOf(laser_Skill).Show(false);
}

void SkillController::OnStep() {
    if (laser_Skill.isPressing) FireLaser();
}

void SkillController::FireLaser() {
    if (playerState != PlayerState::Skill) return;
    LASER_SKILL& laser = laser_Skill;
    const TargetManager& aiming = *TargetManager::Instance();
    const auto hit =
        engine::Physics::CastRay(aiming.GetCameraScreenPointToRay(), laser.range, aiming.ShootingLayerMask);
    // The button still counts as held, so the next step casts again and the beam comes back once
    // something is in range.
    if (!hit) {
        PartsOf(laser).Show(false);
        laser.isStart = false;
        return;
    }
    LookAt();
    // isStart records whether the beam is shown, so it is switched on once and not at every step.
    if (!laser.isStart) {
        PartsOf(laser).Show(true);
        laser.isStart = true;
    }
    const Vec3 start = laser.laserTransform->Position();
    // The ray from the camera finds the target, but the beam is drawn from the laser's own origin
    // towards that point.
    const Vec3 end = PartsOf(laser).Draw(start, hit->Point - start, Host().Position(), laser.beamEndOffset,
                                         aiming.ShootingLayerMask);
    ScrollBeamTexture(*laser.line, Distance(start, end), laser.textureLengthScale, laser.textureScrollSpeed);
    if (const Ref<HitEntity> victim = SkillVictimOf(*hit->Collider)) {
        // The damage is per second: 50 with a step of 0.02 s deals 1.
        victim->OnHit(DamageType::Energy, player, laser.damage * Time::Delta(), hit->Point, hit->Point - start, 0);
    }
}

}  // namespace game
