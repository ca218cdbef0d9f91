/*
 * Casts a ray along the way travelled since the last step and handles one foreign collider on it.
 * A trigger is sent its enter message by hand, while a solid thing stops the character and slows
 * it. The check must run before Remember, which overwrites the start of the way.
 */
#include "game/vehicles/dont_go_through_things.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/scene/hooks.h"
#include "game/actors/body/hero_motion.h"

namespace game {
namespace {

// Added to both ends of the ray, which therefore runs one metre above the character's position and
// not along the ground.
constexpr Vec3 kChestOffset = Vec3::Up();
/// After a longer gap, in seconds, the character was put somewhere else and has not travelled there.
constexpr float kLongestGap = 0.3f;
constexpr float kSpeedAfterHit = 5;

}  // namespace

ENGINE_TYPE(DontGoThroughThings);

void DontGoThroughThings::Describe(Description<DontGoThroughThings>& type) {
    type.Field("layerMask", &DontGoThroughThings::layerMask).Field("skinWidth", &DontGoThroughThings::skinWidth);
}

void DontGoThroughThings::OnStart() {
    myRigidbody = Host().Get<engine::Body>();
    myCollider = Host().Get<engine::Collider>();
    controller = Host().Find<IHeroMotion>();
    const Vec3 extents = myCollider->WorldBounds().Extents;
    // Half the thinnest side, less the skin share: extents of 0.3, 0.9 and 0.3 with a skinWidth of
    // 0.1 give 0.27.
    partialExtent = std::min({extents.x, extents.y, extents.z}) * (1 - skinWidth);
    Remember();
}

void DontGoThroughThings::OnStep() {
    const bool standing = controller && controller->IsOnGround();
    if (!standing && Time::Now() - previousTime <= kLongestGap) CatchPassage();
    Remember();
}

void DontGoThroughThings::CatchPassage() {
    const Vec3 movement = Host().Position() + kChestOffset - previousPosition;
    for (const engine::RayHit& hit :
         engine::Physics::CastRayAll(previousPosition, movement, movement.Length(), layerMask)) {
        // The ray starts inside the character, so its own colliders are passed over.
        if (hit.Collider->AttachedBody() == myRigidbody) continue;
        if (hit.Collider->IsTrigger()) {
            engine::Hooks::SendTrigger(hit.Collider->Host(), engine::Hook::TriggerEnter, *myCollider);
        } else {
            Host().SetPosition(hit.Point - movement.Normalized() * partialExtent);
            // Caps the speed at 5 and leaves a slower body as it is.
            myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), kSpeedAfterHit));
        }
        return;
    }
}

void DontGoThroughThings::Remember() {
    previousTime = Time::Now();
    previousPosition = Host().Position() + kChestOffset;
}

}  // namespace game
