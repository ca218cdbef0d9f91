/*
 * Plays a skill on the preview character as a run of named calls that switch effect objects on and
 * off. A skill's first call clears the effects of the one before through TurnOffAllEffect, the
 * middle call swaps the charge effect for the impact or the beam, and the last call hides that
 * again. The calls share the effect objects and keep no record of which skill is running, so the
 * right order has to come from the caller.
 */
#include "game/player/skills/preview_skill.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/render/line_renderer.h"
#include "game/player/skills/genki_controller.h"
#include "game/player/skills/skill_names.h"
#include "game/world/sound/vorn_sound_manager.h"

namespace game {
namespace {

namespace names = skill_names;

void PlaySound(std::string_view name) {
    if (const Ref<VornSoundManager> sounds = VornSoundManager::instance) sounds->PlayClip(name);
}

// An empty slot is passed over here, but the methods below that place an object use its reference
// directly and need it filled.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

ENGINE_TYPE(PreviewSkill);

// Some registered names differ from the C++ ones: kPreviewSlamOver runs DeactiveSlamEffect, and
// kPreviewGroundSlamOver runs Preview_End_GroundSlam_Skill. Renaming a method here does not rename
// what callers look up.
void PreviewSkill::Describe(Description<PreviewSkill>& type) {
    type.Extends<SingletonComponent<PreviewSkill>>()
        .Field("chargeEffect", &PreviewSkill::chargeEffect)
        .Field("slamSkillEffect", &PreviewSkill::slamSkillEffect)
        .Field("GroundSkillEffect", &PreviewSkill::GroundSkillEffect)
        .Field("kamejoko", &PreviewSkill::kamejoko)
        .Field("posKamejoko", &PreviewSkill::posKamejoko)
        .Field("chargeKameEffect", &PreviewSkill::chargeKameEffect)
        .Field("beamKameStart", &PreviewSkill::beamKameStart)
        .Field("beamKameEnd", &PreviewSkill::beamKameEnd)
        .Field("line", &PreviewSkill::line)
        .Field("endCamKame", &PreviewSkill::endCamKame)
        .Field("_GenkiController", &PreviewSkill::_GenkiController)
        .Field("_TransformGenki", &PreviewSkill::_TransformGenki)
        .Field("collider", &PreviewSkill::collider)
        .Method(names::kPreviewSlam, &PreviewSkill::SlamSkill)
        .Method(names::kPreviewGroundedSlam, &PreviewSkill::Preview_Grounded_Slam_Skill)
        .Method(names::kPreviewSlamOver, &PreviewSkill::DeactiveSlamEffect)
        .Method(names::kPreviewGroundSlam, &PreviewSkill::Preview_GroundSlam_Skill)
        .Method(names::kPreviewGroundedGroundSlam, &PreviewSkill::Preview_Grounded_GroundSlam_Skill)
        .Method("DeactiveGroundSkillEffect", &PreviewSkill::DeactiveGroundSkillEffect)
        .Method(names::kPreviewGroundSlamOver, &PreviewSkill::Preview_End_GroundSlam_Skill)
        .Method(names::kPreviewStartKamejoko, &PreviewSkill::Preview_StartKamejoko)
        .Method(names::kPreviewKamejoko, &PreviewSkill::Preview_Kamejoko)
        .Method("DisableBeamKame", &PreviewSkill::DisableBeamKame)
        .Method(names::kPreviewKamejokoOver, &PreviewSkill::Preview_DisableKameJoko)
        .Method(names::kPreviewStartGenki, &PreviewSkill::Preview_StartGenki)
        .Method(names::kPreviewCreateGenki, &PreviewSkill::Preview_CreateGenki)
        .Method(names::kPreviewEndGenki, &PreviewSkill::Preview_EndGenki)
        .Method("TurnOffAllEffect", &PreviewSkill::TurnOffAllEffect);
}

void PreviewSkill::TurnOffAllEffect() {
    for (const Ref<Object>& effect : {chargeEffect, slamSkillEffect, GroundSkillEffect, kamejoko, chargeKameEffect}) {
        Show(effect, false);
    }
    // The ball is reached through its controller's host, so it cannot sit in the list above.
    if (_GenkiController) _GenkiController->Host().SetActive(false);
}

void PreviewSkill::SlamSkill() {
    TurnOffAllEffect();
    PlaySound(names::kStartSlamSound);
    Show(chargeEffect, true);
}

void PreviewSkill::Preview_Grounded_Slam_Skill() {
    PlaySound(names::kSlammingSound);
    Show(chargeEffect, false);
    // Moved before it is shown, so that the effect starts at the character's feet and not where
    // the last slam left it.
    slamSkillEffect->SetPosition(Host().Position());
    Show(slamSkillEffect, true);
}

void PreviewSkill::DeactiveSlamEffect() {
    Show(slamSkillEffect, false);
}

void PreviewSkill::Preview_GroundSlam_Skill() {
    TurnOffAllEffect();
    // Stays off until Preview_End_GroundSlam_Skill; DeactiveGroundSkillEffect hides the effect but
    // does not bring the collider back.
    collider->SetEnabled(false);
    PlaySound(names::kStartSlamSound);
    Show(chargeEffect, true);
}

void PreviewSkill::Preview_Grounded_GroundSlam_Skill() {
    PlaySound(names::kSlammingSound);
    Show(chargeEffect, false);
    // Uses the position stored by the latest OnFrame, where the plain slam reads the host's
    // position at the moment of the call.
    GroundSkillEffect->SetPosition(position);
    Show(GroundSkillEffect, true);
}

void PreviewSkill::DeactiveGroundSkillEffect() {
    Show(GroundSkillEffect, false);
}

void PreviewSkill::Preview_End_GroundSlam_Skill() {
    collider->SetEnabled(true);
    Show(GroundSkillEffect, false);
}

void PreviewSkill::Preview_StartKamejoko() {
    TurnOffAllEffect();
    PlaySound(names::kKamejokoSound);
    Show(chargeKameEffect, true);
}

void PreviewSkill::Preview_Kamejoko() {
    Show(kamejoko, true);
    const Vec3 start = posKamejoko->Position();
    const Vec3 end = endCamKame->Position();
    line->Points = {start, end};
    // The two end pieces face each other along the beam: with start (0, 1, 0) and end (0, 1, 5)
    // the first looks along +z and the second along -z. The two points must differ, or there is no
    // direction to look in.
    beamKameStart->SetPose(start, Quat::LookRotation(end - start));
    beamKameEnd->SetPose(end, Quat::LookRotation(start - end));
    Show(beamKameStart, true);
    Show(beamKameEnd, true);
    Show(chargeKameEffect, false);
}

// Hides the beam's object alone; Preview_DisableKameJoko hides the two end pieces as well.
void PreviewSkill::DisableBeamKame() {
    Show(kamejoko, false);
}

void PreviewSkill::Preview_DisableKameJoko() {
    Show(kamejoko, false);
    Show(beamKameStart, false);
    Show(beamKameEnd, false);
}

void PreviewSkill::Preview_CreateGenki() {
    _GenkiController->Host().SetPosition(_TransformGenki->Position());
    _GenkiController->Host().SetActive(true);
}

void PreviewSkill::Preview_EndGenki() {
    _GenkiController->Host().SetActive(false);
}

}  // namespace game
