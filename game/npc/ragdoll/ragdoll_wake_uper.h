#pragma once

#include <vector>

#include "game/core/globals/faction.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class HitEntity;
class Human;
class HumanoidStatusNPC;
class RagdollStatus;
struct Defence;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Sits, pooled, on the hips of a living ragdoll. It blends the ragdoll into a get-up animation and then hands back
/// to the body that the ragdoll replaced.
class RagdollWakeUper : public Component {
public:
    float BlendTime = 0.5f;  ///< seconds
    LayerMask RayLayerMask;  ///< its number is the length of the ray that finds the ground, in metres
    /// Its state machine is put on the ragdoll's animator.
    Ref<engine::Animator> WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0;      ///< seconds
    float WakeUpFromBackAnimationLength = 0;  ///< seconds
    RagdollState CurrentState = RagdollState::Ragdolled;

    /// The one inside the ragdoll, or else one from the pool, put on its hips.
    static RagdollWakeUper& AttachTo(Object& ragdoll, RagdollWakeUper& prefab);
    static void SetupRagdollMark(Object& objectForAttaching);

    /// `rootObject` is the replaced body, which is switched off meanwhile.
    void Init(Object& rootObject, float maxHp, float currentHp, const Defence& newDefence, Faction newFaction);
    /// Ends the ragdoll's life as a stand-in: the body either gets up or is dead. Does nothing a second time.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);

    /// True starts getting up; false knocks down a body that is doing so.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Helps a player who has long been unable to come to rest, at a price in health.
    void TryWakeup();
    void OnHealthChange(float amount);
    void Drowning(float waterDepth);
    void PlaceEntityToRagdollPlace();

    Ref<HitEntity> OriginHitEntity() const { return use_.BodyEntity; }
    bool IsPlayer() const { return static_cast<bool>(use_.Human); }

    static void Describe(Description<RagdollWakeUper>& type);

private:
    /// A bone, and its world pose when the blend began.
    struct BodyPart {
        Ref<Object> Transform;
        Vec3 RestOffset;  ///< from its parent
        Vec3 StoredPosition;
        Quat StoredRotation;
    };

    void OnLateFrame() override;

    void CollectBodyParts(Object& parent);
    void BeginGettingUp();
    void FallBack();
    void HoldLimbsTogether();
    void MoveRootUnderBody();
    void BlendPose(float ragdollShare);
    Routine FinishGettingUp();
    void LeaveCorpse(bool callOnDieEvent);
    void HandBack(Object& body);
    void OnReturned();

    /// What one body's fall holds, and none passes on to the next.
    struct Use {
        Ref<engine::Animator> Anim;
        Ref<Object> Root;  ///< the ragdoll's root
        Ref<RagdollStatus> Status;
        std::vector<BodyPart> BodyParts;

        Ref<Object> Body;
        Ref<HitEntity> BodyEntity;
        Ref<game::Human> Human;
        Ref<HumanoidStatusNPC> Npc;

        Vec3 HipPosition;
        Vec3 HeadPosition;
        Vec3 FeetPosition;
        float ReplaceTime = 0;  ///< seconds that the chosen animation takes
        float DestroyTime = 0;  ///< seconds

        // Game times at which the blend began, the body last went down, and its limbs were last straightened.
        float BlendStart = 0;
        float KnockdownTime = 0;
        float ResistTime = 0;
    };

    Use use_;
};

}  // namespace game
