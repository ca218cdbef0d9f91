#pragma once

#include "game/actors/damage/force_multipliers.h"
#include "game/camera_input/controls/input_names.h"
#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

class HitEntity;
class HumanoidStatusNPC;
class Player;
enum class TypeOfSound;

/// The kick that sends people, props and cars flying. Its trigger, ahead of the player, picks one target.
class SuperKick : public Component {
public:
    static constexpr std::string_view SuperKickAxisName = input_names::kSuperKick;
    static constexpr float MaxKickDistance = 5;

    Ref<Object> SuperKickButton;          ///< shown while a kick is possible
    float TimeOffsetForAnimation = 0.5f;  ///< seconds from the press to the hit
    float kickDamage = 100;
    float HorizontalPushForce = 700;  ///< newtons, for one step
    float VerticalPushForce = 250;
    bool IgnoreMass = true;  ///< the forces are for each kilogram
    float staminaForKick = 50;
    ForceMultipliers multipliers;
    int CharacterLayerIndex = 15;
    int SmallDynamicLayerIndex = 12;
    int BigDynamicLayerIndex = 13;

    /// Whether a kick is under way.
    static bool isInKickState();

    void Reset();

    static void Describe(Description<SuperKick>& type);

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool KickConditions() const;
    void BeginKick();
    void MainKickBehaviour();

    void KickNPC(HumanoidStatusNPC& status) const;
    /// A prop or a ragdoll.
    void KickSmallThing(const engine::Collider& target) const;
    /// A vehicle, or any other body.
    void KickBigThing(engine::Body& body) const;
    void Hit(HitEntity& victim) const;
    void Push(engine::Body& body, float multiplier) const;
    void Sound(TypeOfSound sound) const;

    Ref<engine::Collider> targetCollider;
    Ref<Player> player;
    float kickTimer = 0;  ///< seconds of cooldown left
};

}  // namespace game
