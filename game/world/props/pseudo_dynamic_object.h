#pragma once

#include "game/actors/body/draggable.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace game {

class PdoConfiguration;

/// A prop that stands fixed, at no cost, until something hits it hard. It stands again once it has been switched off.
class PseudoDynamicObject : public Component, public IDraggable {
public:
    Ref<PdoConfiguration> m_Config;

    /// Gives it a body unless it has one, then an impulse and an angular impulse.
    void ReplaceOnDynamic(Vec3 force = {}, Vec3 direction = {});
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;
    /// Empty while it stands.
    Ref<engine::Body> OwnRigidbody() const { return ownRigidbody; }

    static void Describe(Description<PseudoDynamicObject>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContactEnter(const engine::Contact& contact) override;

    Ref<engine::Animator> m_Animation;
    Vec3 initialPosition;
    Quat initialRotation;
    Ref<engine::Body> ownRigidbody;
};

}  // namespace game
