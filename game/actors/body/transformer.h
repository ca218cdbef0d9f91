#pragma once

#include "engine/animation/animation_name.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Body;
class BoxCollider;
struct Contact;
}  // namespace engine

namespace game {

class HitEntity;
class IHeroMotion;
class IPassGuard;
class ITransformingNpc;

enum class TransformerForm { Robot, Car };

/// A body that switches between a walking robot and a drivable car. The switch is a timed sequence: the robot's model
/// gives way to one that unfolds, a growing box claims the room, and at the end a pooled car takes the body inside it,
/// or lets it out.
///
/// Humans, NPCs and vehicles ask it for the form; the switch itself, which reaches the player, the NPCs and the
/// vehicles, is in game/player/abilities/transformer.cpp.
class Transformer : public Component {
public:
    /// The parameters of the unfolding model's machine.
    static constexpr engine::AnimationName kSpeedMultiplier = "SpeedMultipler";
    static constexpr engine::AnimationName kTransformating = "Transformating";

    static constexpr float relativeSpeedForHitSmallDynamic = 7;  ///< m/s
    static constexpr float relativeSpeedForStrongHit = 30;
    static constexpr float relativeSpeedForHitBigDynamic = 2;

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    Ref<Object> robotModel;
    Ref<Object> transformationModel;  ///< plays the unfolding
    bool transformating = false;
    float timeToTPose = 0.3f;            ///< seconds before the unfolding from robot to car
    float timeToTransformation = 3.54f;  ///< seconds of the unfolding
    Ref<Object> carPrefab;
    Vec3 carOffset;  ///< the robot's place in the car, along the robot's right, up and forward
    Ref<engine::BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1;  ///< of the unfolding; the other way from robot to car
    LayerMask SpaceCheckMask;
    float transformationTryCD = 1;  ///< seconds between attempts

    /// Does nothing again until DeInit.
    void Init(TransformerForm form);
    /// Breaks off a running switch.
    void DeInit();
    void Transform() { Transform(nullptr, nullptr); }
    /// Leaves `existingCar` as a robot that goes for `target`, when both are given.
    void Transform(Ref<Object> existingCar, Ref<HitEntity> target);
    /// Back to a robot at once.
    void ResetToRobotForm();
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;
    /// The car of the current car form.
    Ref<Object> Car() const { return car; }

    static void Describe(Description<Transformer>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override { Effects(contact); }

    Routine RobotToCar();
    Routine CarToRobot(Ref<Object> existingCar, Ref<HitEntity> target);
    void StandUpFromCar();
    /// Hands the car back to the pool with a health of its own.
    void ReturnCar();
    void Effects(const engine::Contact& contact);
    Vec3 OffsetAlongBody() const;
    void ShowUnfolding(float direction);
    void SetControllerEnabled(bool on) const;
    void Say(std::string_view line) const;

    Ref<engine::Animator> mainAnimator;
    Ref<engine::Animator> transformAnimator;
    Ref<IHeroMotion> mainController;  ///< the hero's, when the body is the hero's
    Ref<ITransformingNpc> baseNpc;
    Ref<HitEntity> owner;
    Ref<IPassGuard> dontGoThroughThings;
    Ref<engine::Body> rb;
    Ref<Object> car;
    Ref<HitEntity> carStatus;  ///< its health is the body's while the body rides in it
    Vec3 trColSize, trColCenter;
    bool measured = false;  ///< the collider's design is recorded once, before it is first shrunk
    bool inited = false;
    float transformationStartTime = 0;
    float hitTimer = 1;  ///< the light-object hit sound plays while it is negative, which it never becomes
    int bigDynamicLayer = 0;
    float transformationTryTime = -1e9f;  ///< game time of the last attempt
};

}  // namespace game
