#pragma once

#include <vector>

#include "game/actors/body/transforming_npc.h"
#include "game/core/pools/initable.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/npc/body/talking_object.h"
#include "game/world/respawn/placed_npc.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace game {

class BaseControllerNPC;
class BaseStatusNPC;
class HitEntity;
class SmartHumanoidController;
class SpecificNPCLinks;
class WaterSensor;

/// The body of a pooled non-player character. Its behaviour is a separate pooled controller, which it swaps by type.
class BaseNPC : public Component, public IInitable, public IPlacedNpc, public ITransformingNpc {
public:
    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian };

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::Simple;
        Ref<BaseControllerNPC> Controller;  ///< a template

        static void Describe(Description<NPCControllerLink>& type);
    };

    std::vector<NPCControllerLink> Controllers;
    /// The controller that it starts with, and returns to after a fight. A taker may change it for one use.
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<engine::Body> NPCRigidbody;
    Ref<engine::Animator> NPCAnimator;
    Ref<Object> RootModel;
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;
    Ref<game::WaterSensor> WaterSensor;  ///< found among the children when not set

    void Init() override;
    void DeInit() override;

    Ref<BaseControllerNPC> CurrentController() const { return use_.Controller; }
    NPCControllerType CurrentControllerType() const { return use_.ControllerType; }
    /// Keeps the current controller when it has that type. Throws, and leaves none, when the type has no template.
    Ref<BaseControllerNPC> ChangeController(NPCControllerType type);
    /// Switches to the combat controller until the trouble is over. Empty when the NPC's is of another class.
    Ref<SmartHumanoidController> Rouse();

    void ComeBack(bool asGuard, bool asManiac) override;
    void StandDry() override;
    Ref<engine::Animator> BodyAnimator() const override { return NPCAnimator; }
    void SetControllerEnabled(bool on) override;
    void GoFor(Ref<HitEntity> target) override;

    virtual void OnAlarm(HitEntity& disturber);
    void TryTalk(TalkingObject::PhraseType type);

    static void Describe(Description<BaseNPC>& type);

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void ReleaseController();

    /// What one use holds, and none passes on to the next.
    struct Use {
        NPCControllerType ControllerType = NPCControllerType::None;
        Ref<BaseControllerNPC> Controller;
        float ToCheckSectorTimer = 0;  ///< seconds for which the despawn check spares it
    };

    Use use_;
    NPCControllerType quietByDesign_ = NPCControllerType::Simple;
    static constexpr float kSectorCheckPeriod = 1;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kSectorCheckPeriod};
};

}  // namespace game
