#pragma once

#include "game/actors/body/pass_guard.h"
#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

class IHeroMotion;

/// Keeps a character that flies or falls fast from passing through thin things and triggers between two steps.
class DontGoThroughThings : public Component, public IPassGuard {
public:
    LayerMask layerMask = LayerMask::All();
    float skinWidth = 0.1f;  ///< share of the body's thickness that may sink in

    /// Takes the present place as the start of the next step's way, as after a teleport.
    void Remember() override;

    static void Describe(Description<DontGoThroughThings>& type);

private:
    void OnEnable() override { Remember(); }
    void OnStart() override;
    void OnStep() override;

    void CatchPassage();

    Ref<engine::Body> myRigidbody;
    Ref<engine::Collider> myCollider;
    Ref<IHeroMotion> controller;  ///< the hero's, which stands on the ground at times
    float partialExtent = 0;
    float previousTime = 0;
    Vec3 previousPosition;
};

}  // namespace game
