#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class BaseFX;
class HitEntity;

/// A trigger volume that keeps track of what is inside it while it is active.
class EffectArea : public Component {
public:
    bool DebugLog = false;
    Ref<engine::Collider> TriggerCollider;  ///< its own collider when empty
    float EffectDuration = 0;               ///< seconds; with 0 it is active while it is enabled
    LayerMask AffectedLayers;
    Ref<BaseFX> VisualEffects;  ///< optional

    bool IsActive() const { return effectIsActive; }

    /// The initiator is credited with what the area does.
    void Activate(Ref<HitEntity> initiator);
    void Activate();
    void Deactivate();
    void SetIgnorable(std::vector<Ref<engine::Collider>> colliders) { ignoreColliders = std::move(colliders); }

    static void Describe(Description<EffectArea>& type);

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override { UpdateAffectedColliders(other, false); }
    void OnTriggerExit(engine::Collider& other) override { UpdateAffectedColliders(other, true); }

    /// Before it looks for what is inside.
    virtual void PrepareEffect() {}
    virtual void StartEffect();
    virtual void StopEffect() {}

    std::vector<Ref<engine::Collider>> affectedColliders;
    Ref<HitEntity> areaInitiator;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsEndless() const;
    void UpdateAffectedColliders(engine::Collider& collider, bool remove);
    /// The colliders that overlap the trigger now.
    std::vector<Ref<engine::Collider>> CheckTrigger() const;

    std::vector<Ref<engine::Collider>> ignoreColliders;
    bool effectIsActive = false;
    float activationTime = 0;
};

}  // namespace game
