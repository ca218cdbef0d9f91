#pragma once

#include <vector>

#include "game/core/pools/initable.h"
#include "game/core/pools/use_state.h"
#include "game/prelude.h"

namespace game {

class BaseFX;
class HitEntity;

/// A trigger volume that keeps track of what is inside it while it is active.
class EffectArea : public Component, public IInitable, public IUseState {
public:
    bool DebugLog = false;
    Ref<engine::Collider> TriggerCollider;  ///< its own collider when empty
    float EffectDuration = 0;               ///< seconds; with 0 it is active while it is enabled
    LayerMask AffectedLayers;
    Ref<BaseFX> VisualEffects;  ///< optional

    bool IsActive() const { return use_.IsActive; }

    /// The initiator is credited with what the area does.
    void Activate(Ref<HitEntity> initiator);
    void Activate();
    void Deactivate();
    /// For this use alone.
    void SetIgnorable(std::vector<Ref<engine::Collider>> colliders) { use_.IgnoredColliders = std::move(colliders); }

    /// A pooled area starts each use from what the last one's end left it: nothing.
    void Init() override {}
    /// Ends the effect, and forgets whom the area credited and spared.
    void DeInit() override;

    Note NoteUse() const override { return NoteOf(*this, &EffectArea::use_); }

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

    const std::vector<Ref<engine::Collider>>& AffectedColliders() const { return use_.AffectedColliders; }
    Ref<HitEntity> Initiator() const { return use_.Initiator; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsEndless() const;
    void UpdateAffectedColliders(engine::Collider& collider, bool remove);
    /// The colliders that overlap the trigger now.
    std::vector<Ref<engine::Collider>> CheckTrigger() const;

    /// What one use of the area holds, and none passes on to the next. It is emptied as the pool takes the area
    /// back, since an endless area activates itself as it is switched on, before the pool sets it up.
    struct Use {
        Ref<HitEntity> Initiator;
        std::vector<Ref<engine::Collider>> IgnoredColliders;
        std::vector<Ref<engine::Collider>> AffectedColliders;
        bool IsActive = false;
        float ActivationTime = 0;  ///< game time

        bool operator==(const Use&) const = default;
    };

    Use use_;
};

}  // namespace game
