/*
 * Turns a fixed prop into a loose body when something strikes it hard enough or a rope drags it,
 * and ends that when its object is switched off. Whether ownRigidbody is set tells the two states
 * apart: the prop either has its animator running, or has a body and is listed with its
 * configuration for the speed cap. OnContactEnter and Drag both go through ReplaceOnDynamic, and
 * OnDisable undoes its work.
 */
#include "game/world/props/pseudo_dynamic_object.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/reflect/description.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/world/props/pdo_configuration.h"

namespace game {
namespace {

constexpr float kRopeLift = 5;  ///< m/s

}  // namespace

ENGINE_TYPE(PseudoDynamicObject);

void PseudoDynamicObject::Describe(Description<PseudoDynamicObject>& type) {
    type.Field("m_Config", &PseudoDynamicObject::m_Config);
}

void PseudoDynamicObject::OnCreate() {
    initialPosition = Host().Position();
    initialRotation = Host().Rotation();
    m_Animation = Host().Find<engine::Animator>();
}

void PseudoDynamicObject::OnEnable() {
    if (m_Animation) m_Animation->SetEnabled(!ownRigidbody);
    if (ownRigidbody) m_Config->Add(*this);
}

void PseudoDynamicObject::OnDisable() {
    if (!ownRigidbody) return;
    m_Config->Remove(*this);
    // With only the component switched off, the prop leaves the list but keeps its body, and
    // OnEnable lists it again.
    if (Host().IsActive()) return;
    ownRigidbody->DestroyNow();
    Host().SetPose(initialPosition, initialRotation);
}

void PseudoDynamicObject::OnContactEnter(const engine::Contact& contact) {
    // With a StayImpulse of 9000, a 1500 kg body stopped from 5 m/s gives 7500 and the prop
    // stands; from 6 m/s it gives 9000 and the prop comes loose.
    if (ownRigidbody || !contact.OtherBody || contact.Impulse.Length() < m_Config->StayImpulse) return;
    // The prop was fixed during this step and has stopped the other body dead, so that gets its speed back.
    contact.OtherBody->SetVelocity(contact.RelativeVelocity);
    contact.OtherBody->SetAngularVelocity(contact.RelativeAngularVelocity);
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    if (m_Animation) m_Animation->SetEnabled(false);
    if (!ownRigidbody) {
        ownRigidbody = Host().Add<engine::Body>();
        ownRigidbody->SetMass(static_cast<float>(m_Config->BodyMass));
        // While the prop is not live, listing it is left to OnEnable.
        if (IsLive()) m_Config->Add(*this);
    }
    ownRigidbody->AddForce(force, engine::Push::Impulse);
    ownRigidbody->AddTorque(direction, engine::Push::Impulse);
}

void PseudoDynamicObject::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    // Called without a push, only to make sure that there is a body to pull.
    ReplaceOnDynamic();
    const float scale = RopeDragAbility::ForceScale(RopeDragAbility::TargetDistance(raycastHit, source));
    const Vec3 pull = Vec3::Up() * kRopeLift - RopeDragAbility::TargetDirection(raycastHit, source) * scale;
    ownRigidbody->AddForceAt(pull, Host().Position(), engine::Push::VelocityChange);
}

}  // namespace game
