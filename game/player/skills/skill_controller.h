#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/tween.h"
#include "game/actors/damage/damage_type.h"
#include "game/actors/damage/force_multipliers.h"
#include "game/player/skills/skill_item.h"
#include "game/player/skills/skill_records.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class CameraManager;
class HitEntity;
class Player;

/// Runs the player's five special attacks from their buttons. The skills' clips call back at their key moments, and
/// while a skill runs the camera flies a path of its own and hits do not lower the player's health.
class SkillController : public Component {
public:
    enum class PlayerState { Idle, Skill, Die };

    PlayerState playerState = PlayerState::Idle;
    float m_PressDelay = 3;  ///< real seconds between two presses of any skill button
    LayerMask layerObjectSlam;
    Ref<Object> chargeEffect;
    Ref<Object> cameraMain;  ///< the camera rig
    Ref<CameraManager> camManager;
    float timeCamSlam = 0;  ///< seconds

    /// Indexed by SkillType: the usable button, the one that offers to unlock, and its lock.
    std::vector<Ref<Object>> btnSkills;
    std::vector<Ref<Object>> btnSkillsOffline;
    std::vector<Ref<Object>> btnSkillsLock;
    std::vector<Ref<ISkillItem>> gameItemSkills;

    SLAM_SKILL slam_Skill;
    GROUND_SLAM_SKILL groundSlam_Skill;
    KAMEJOKO_SKILL kamejoko_Skill;
    GENKI_SKILL genki_Skill;
    LASER_SKILL laser_Skill;

    /// How hard the slams throw what they hurt, before the multipliers.
    float throwForce = 0;  ///< N·s
    ForceMultipliers throwMultipliers;

    // The buttons
    void ButtonSlamSkill();
    void ButtonGroundSlam();
    void ButtonKamejoko();
    void ButtonGenkiSkill();
    void StartFireLaser();
    void EndFireLaser();

    // The clips' callbacks
    void Grounded_SlamSkill();
    void Grounded_GroundSlam_Skill();
    void EndGroundSkill();
    void Kamejoko();
    void DisableKameJoko();
    void CreateGenki();
    void StartGenki();
    void EndGenki();

    /// Shows the skill's own button, in place of the offer to unlock it.
    void EquipSkill(const ISkillItem& item);
    /// Fits every skill button to whether its skill is owned.
    void SetupDataSkill();
    /// Breaks off a running skill and gives the camera back, as a death or a knock-down does: its clip will not reach
    /// the moment that ends it.
    void EventWhenPlayerDie();
    /// Burns what lies under the crosshair while the laser's button is held.
    void FireLaser();
    void ResetCameraAfter();
    /// Shakes the camera that `camera` drives, which rests meanwhile.
    void Shake(std::string_view skill, CameraManager& camera);
    float GetDistancePlayer(Vec3 input) const;

    static void NoticeUseSkill(std::string_view skillName);

    static void Describe(Description<SkillController>& type);

private:
    /// A skill button's press, which the lock and a running skill refuse.
    bool PassesGate();
    /// Its button when it is owned, or the button that offers it and the lock when it is not.
    void ShowSkillButton(const ISkillItem& item, bool owned);
    void BeginSlam();
    void BeginGroundSlam();
    void BeginKamejoko();
    void BeginGenki();

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    /// Takes the camera from its manager and remembers where it was.
    void TakeCamera();
    void FlyCamera(Vec3 position, Quat rotation, float seconds, bool easeOut = false, std::function<void()> done = {});
    void FlyCamera(const Object& pose, float seconds) { FlyCamera(pose.Position(), pose.Rotation(), seconds); }
    /// Back where it was, and to its manager.
    void ReturnCamera(float seconds, bool easeOut = false, std::function<void()> done = {});
    void RotateToCamera();
    void LookAt() { RotateToCamera(); }
    void KeepOnlyYaw();
    /// Gives the body back its collider and its fall, which the ground slam held.
    void ReleaseBody();
    void HideEffect(Ref<Object> effect) const;
    void Restart(Object& effect) const;
    void EntiyDamagedBySlamSkill_Group(const std::vector<Ref<engine::Collider>>& colliders, float damage,
                                       DamageType type) const;
    void Throw(HitEntity& victim) const;
    void DestroyObject(Ref<Object> object, float time);
    bool RagdollIsActive() const;

    Ref<Player> player;
    Ref<engine::Collider> collider;
    Ref<engine::Animator> animator;
    Vec3 cachePos;
    Quat cacheRot;
    float m_LastPressTime = -1e9f;  ///< real time
    engine::Tween cameraTween;
    bool holdsBodyUp = false;
};

}  // namespace game
