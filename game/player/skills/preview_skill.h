#pragma once

#include "game/core/bases/singleton_component.h"
#include "game/player/skills/skill_records.h"

namespace engine {
class Collider;
class LineRenderer;
}  // namespace engine

namespace game {

class BeamKamejoko;
class GenkiController;

/// Shows the skills on the shop's preview character: its clips call these, which show the effects without damage or
/// camera moves.
class PreviewSkill : public SingletonComponent<PreviewSkill> {
public:
    Ref<Object> chargeEffect;
    Ref<Object> slamSkillEffect;
    Ref<Object> GroundSkillEffect;
    Ref<Object> kamejoko;  ///< the beam's object
    Ref<Object> posKamejoko;
    Ref<Object> chargeKameEffect;
    Ref<Object> beamKameStart;
    Ref<Object> beamKameEnd;
    Ref<engine::LineRenderer> line;
    Ref<Object> endCamKame;  ///< where the beam ends
    Ref<GenkiController> _GenkiController;
    Ref<Object> _TransformGenki;  ///< where the ball forms
    Ref<engine::Collider> collider;

    void SlamSkill();
    void Preview_Grounded_Slam_Skill();
    void DeactiveSlamEffect();
    void Preview_GroundSlam_Skill();
    void Preview_Grounded_GroundSlam_Skill();
    void DeactiveGroundSkillEffect();
    void Preview_End_GroundSlam_Skill();
    void Preview_StartKamejoko();
    void Preview_Kamejoko();
    void DisableBeamKame();
    void Preview_DisableKameJoko();
    void Preview_StartGenki() { TurnOffAllEffect(); }
    void Preview_CreateGenki();
    void Preview_EndGenki();
    void TurnOffAllEffect();

    static void Describe(Description<PreviewSkill>& type);

private:
    void OnFrame() override { position = Host().Position(); }

    Vec3 position;  ///< kept up to date, for the ground slam's effect
};

}  // namespace game
