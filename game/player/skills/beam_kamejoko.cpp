/*
 * Shows a beam for a moment and deals its damage through a trigger. ShootFireInDir places the two
 * ends, the line and the optional trigger box, then starts the routine that hides them; OnFrame
 * scrolls the texture, and KamejokoDamage hits what enters the trigger.
 */
#include "game/player/skills/beam_kamejoko.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/routine.h"
#include "game/actors/damage/hit_entity.h"
#include "game/player/skills/laser_beam.h"
#include "game/player/skills/skill_hits.h"

namespace game {

ENGINE_TYPE(BeamKamejoko);
ENGINE_TYPE(KamejokoDamage);

void BeamKamejoko::Describe(Description<BeamKamejoko>& type) {
    type.Field("beamStart", &BeamKamejoko::beamStart)
        .Field("beamEnd", &BeamKamejoko::beamEnd)
        .Field("line", &BeamKamejoko::line)
        .Field("damageTrigger", &BeamKamejoko::damageTrigger)
        .Field("triggerWidth", &BeamKamejoko::triggerWidth)
        .Field("textureScrollSpeed", &BeamKamejoko::textureScrollSpeed)
        .Field("textureLengthScale", &BeamKamejoko::textureLengthScale);
}

// Switches on the two ends but not the host, which HideSoon switches off, so the caller has to
// activate the host for a later shot.
void BeamKamejoko::ShootFireInDir(Vec3 from, Vec3 direction, Vec3 to) {
    isStart = true;
    start = from;
    dir = direction;
    end = to;
    beamEnd->SetPose(end, Quat::LookRotation(start - end));
    line->Points = {start, end};
    beamEnd->SetActive(true);
    beamStart->SetActive(true);
    beamStart->SetPose(start, Quat::LookRotation(end - start));
    distance = Distance(start, end);
    if (damageTrigger) {
        Host().SetPose(start, Quat::LookRotation(end - start));
        damageTrigger->SetSize({triggerWidth, triggerWidth, distance});
        // The box is centred halfway along the beam because the host stands at its start: a beam
        // of 10 gets a depth of 10 and a centre at z = 5, and so covers 0 to 10.
        damageTrigger->SetCenter({0, 0, distance / 2});
    }
    StartRoutine(HideSoon());
}

void BeamKamejoko::OnFrame() {
    // Before the first shot there is no length to scale the texture by.
    if (isStart) ScrollBeamTexture(*line, distance, textureLengthScale, textureScrollSpeed);
}

Routine BeamKamejoko::HideSoon() {
    co_await engine::Seconds(kShowSeconds);
    beamStart->SetActive(false);
    beamEnd->SetActive(false);
    Host().SetActive(false);
}

void KamejokoDamage::Describe(Description<KamejokoDamage>&) {}

void KamejokoDamage::OnTriggerEnter(engine::Collider& other) {
    // Hits on entering only, so staying inside the beam does not add further hits.
    if (const Ref<HitEntity> victim = SkillVictimOf(other)) HitBySkill(*victim, DamageType::Kamejoko, kDamage);
}

}  // namespace game
