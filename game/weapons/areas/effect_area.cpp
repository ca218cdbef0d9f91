/*
 * Runs a trigger volume through its uses. Activate switches the trigger on, collects the colliders
 * already inside with an overlap query and then starts the effect, while trigger events keep the
 * list current until Deactivate clears it. A timed use is ended by OnStep; an endless one follows
 * the enabling and disabling of the component. What belongs to one use sits in use_, which DeInit
 * resets.
 */
#include "game/weapons/areas/effect_area.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/debug_draw.h"
#include "game/weapons/buffs/visual_effects.h"

namespace game {

using engine::Physics;

namespace {

/// Metres, for a trigger of a shape that is not looked inside.
constexpr float kOtherShapeRadius = 1;

}  // namespace

ENGINE_TYPE(EffectArea);

void EffectArea::Describe(Description<EffectArea>& type) {
    type.Field("DebugLog", &EffectArea::DebugLog)
        .Field("TriggerCollider", &EffectArea::TriggerCollider)
        .Field("EffectDuration", &EffectArea::EffectDuration)
        .Field("AffectedLayers", &EffectArea::AffectedLayers)
        .Field("VisualEffects", &EffectArea::VisualEffects);
}

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Host().Get<engine::Collider>();
    TriggerCollider->SetTrigger(true);
    TriggerCollider->SetEnabled(false);
    if (VisualEffects) {
        // The duration has to be copied first, since StartEffect works out the stop time from it.
        VisualEffects->EffectDuration = EffectDuration;
        VisualEffects->StartEffect();
    }
}

bool EffectArea::IsEndless() const {
    constexpr float kShortestDuration = 0.001f;
    return EffectDuration < kShortestDuration;
}

void EffectArea::OnEnable() {
    if (IsEndless()) Activate();
}

void EffectArea::OnDisable() {
    if (IsEndless()) Deactivate();
}

void EffectArea::OnStep() {
    if (!IsEndless() && Time::Now() - use_.ActivationTime >= EffectDuration) Deactivate();
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // An area that is already active takes the new initiator but keeps its start time, because the
    // call below then returns at once.
    use_.Initiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    if (std::exchange(use_.IsActive, true)) return;
    use_.ActivationTime = Time::Now();
    // This must come before the overlap query, since a growing area sets the trigger's radius here
    // and the query reads it.
    PrepareEffect();
    TriggerCollider->SetEnabled(true);
    // A later enter event for a collider found here adds nothing, as the list holds each collider
    // once.
    for (const Ref<engine::Collider>& collider : CheckTrigger()) UpdateAffectedColliders(*collider, false);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    // OnStep keeps calling this after a timed use has run out, so an inactive area has to return
    // here without stopping its effect again.
    if (!std::exchange(use_.IsActive, false)) return;
    TriggerCollider->SetEnabled(false);
    use_.AffectedColliders.clear();
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::DeInit() {
    // Resetting use_ first would clear IsActive, and Deactivate would then return with the trigger
    // still enabled and the effect not stopped.
    Deactivate();
    use_ = {};
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const Ref<engine::Collider>& collider : use_.AffectedColliders) Log::Info("{}", collider->Host().Name());
}

void EffectArea::UpdateAffectedColliders(engine::Collider& collider, bool remove) {
    if (!AffectedLayers.Has(collider.Host().Layer())) return;
    if (remove) {
        std::erase(use_.AffectedColliders, &collider);
    } else if (!engine::Contains(use_.IgnoredColliders, &collider)) {
        engine::AddUnique(use_.AffectedColliders, collider);
    }
}

std::vector<Ref<engine::Collider>> EffectArea::CheckTrigger() const {
    const Vec3 centre = Host().Position() + TriggerCollider->Center();
    if (const auto sphere = TriggerCollider.As<engine::SphereCollider>()) {
        return Physics::OverlapSphere(centre, sphere->Radius(), AffectedLayers);
    }
    if (const auto box = TriggerCollider.As<engine::BoxCollider>()) {
        return Physics::OverlapBox(centre, box->WorldBounds().Extents, Host().Rotation(), AffectedLayers);
    }
    if (const auto capsule = TriggerCollider.As<engine::CapsuleCollider>()) {
        Vec3 axis;
        // The query takes the centres of the two end caps, not the tips. A height of 2 and a
        // radius of 0.5 put them 0.5 from the middle, and the caps then reach out to 1.
        axis[static_cast<int>(capsule->Axis())] = capsule->Height() / 2 - capsule->Radius();
        const Vec3 reach = Host().DirectionToWorld(axis);
        if (DebugLog) engine::DebugDraw::Line(centre + reach, centre - reach, Color::White());
        return Physics::OverlapCapsule(centre + reach, centre - reach, capsule->Radius(), AffectedLayers);
    }
    return Physics::OverlapSphere(Host().Position(), kOtherShapeRadius, AffectedLayers);
}

}  // namespace game
