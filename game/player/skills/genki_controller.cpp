/*
 * Runs a thrown ball that is hidden after its lifetime and can be shown again. Init has to come
 * before GenkiMove, because it clears the velocity that GenkiMove sets.
 */
#include "game/player/skills/genki_controller.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/player/skills/skill_hits.h"

namespace game {

ENGINE_TYPE(GenkiController);

void GenkiController::Describe(Description<GenkiController>& type) {
    type.Field("damage", &GenkiController::damage)
        .Field("lifeTime", &GenkiController::lifeTime)
        .Field("m_Rigidbody", &GenkiController::m_Rigidbody);
}

void GenkiController::Init(Vec3 position) {
    Host().SetPosition(position);
    Host().SetActive(true);
    m_Rigidbody->SetVelocity({});
    totalTime = 0;
}

void GenkiController::GenkiMove(Vec3 direction, float speed) {
    m_Rigidbody->SetVelocity(direction * speed * Time::Delta());
}

// The ball is only deactivated, not destroyed, so a later Init can reuse it with a fresh clock.
void GenkiController::OnFrame() {
    totalTime += Time::Delta();
    if (totalTime <= lifeTime) return;
    Host().SetActive(false);
    m_Rigidbody->SetVelocity({});
}

// A hit neither stops nor hides the ball, so one throw can hurt several victims.
void GenkiController::OnTriggerEnter(engine::Collider& other) {
    if (const Ref<HitEntity> victim = SkillVictimOf(other)) {
        HitBySkill(*victim, DamageType::Genki, static_cast<float>(damage));
    }
}

}  // namespace game
