// The designer's settings of each skill, and what a skill keeps while it runs.
#pragma once

#include "game/player/skills/skill_type.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

class BeamKamejoko;
class GenkiController;

/// The slam where the player stands.
struct SLAM_SKILL {
    Ref<Object> slamSkillEffect;  ///< the impact
    Ref<Object> targetCamSlam;    ///< where the camera flies
    float radiusSlam = 0;         ///< metres
    float damage = 0;

    static void Describe(Description<SLAM_SKILL>& type);
};

/// The impact of the ground slam.
struct SKILLGROUND {
    bool isGround = false;  ///< from the start until the impact's shake ends
    Ref<Object> GroundSkillEffect;
    Ref<Object> targetCamGround;
    float timeCamGround = 0;  ///< seconds
    int damgeGrounded = 0;

    static void Describe(Description<SKILLGROUND>& type);
};

/// The slam with a charge.
struct GROUND_SLAM_SKILL {
    Ref<Object> groudEffect;
    Ref<Object> sprintEffect;
    float speedSprintMul = 0;
    float speedOrg = 0;
    float radiusGroundSlam = 0;  ///< metres
    float speedSprint = 0;
    float damage = 0;
    Vec3 position;
    SKILLGROUND SkillGround;

    static void Describe(Description<GROUND_SLAM_SKILL>& type);
};

/// The energy beam.
struct KAMEJOKO_SKILL {
    Ref<BeamKamejoko> kamejoko;
    Ref<Object> kameJoko;     ///< the beam's object
    Ref<Object> posKamejoko;  ///< where the beam leaves
    Ref<Object> chargeKameEffect;
    Ref<Object> startCamKame;
    Ref<Object> endCamKame;
    float timeCamInKame = 0;    ///< seconds
    float timeCamOutKame = 0;   ///< seconds
    float timeResetCamera = 0;  ///< seconds from the release to the camera's return
    bool isKamejokoing = false;
    Vec3 cacheVtKame;    ///< the beam's direction
    Vec3 cacheHitPoint;  ///< the beam's end

    static void Describe(Description<KAMEJOKO_SKILL>& type);
};

/// The thrown energy ball.
struct GENKI_SKILL {
    enum class StateGenki { Active, Finish };

    Ref<Object> _targetCamGenki;
    Ref<Object> _TranformSkill;  ///< where the ball forms
    Ref<GenkiController> _GenkiController;
    float SpeedGenki = 0;  ///< multiplied by the frame time at the throw
    StateGenki acctionSkill = StateGenki::Active;
    Vec3 _temp;  ///< the camera's forward at the start

    static void Describe(Description<GENKI_SKILL>& type);
};

/// The laser, which burns while its button is held.
struct LASER_SKILL {
    bool isPressing = false;
    bool isStart = false;        ///< the beam is shown
    Ref<Object> laserTransform;  ///< where the beam leaves
    Ref<engine::LineRenderer> line;
    Ref<Object> beamStart;
    Ref<Object> beamEnd;
    Ref<Object> beam;
    float damage = 0;              ///< each second on the target
    float range = 0;               ///< metres
    float beamEndOffset = 1;       ///< metres short of what it hits
    float textureScrollSpeed = 8;  ///< repeats a second
    float textureLengthScale = 3;  ///< metres of one repeat

    static void Describe(Description<LASER_SKILL>& type);
};

}  // namespace game
