/*
 * Runs an NPC body through one use after another, with its behaviour held in a separate pooled
 * controller. Init clears the state of the last use and takes the quiet controller, and DeInit
 * gives the current one back. Each switch in between goes through ChangeController, which releases
 * the old controller before it takes the next. Rouse, ComeBack and GoFor build on that and then
 * set up the combat controller. Once the first moments have passed, SlowUpdate returns the body to
 * the pool when it stands outside the active sectors.
 */
#include "game/npc/body/base_npc.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/status/base_status_npc.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

/// Seconds for which a fresh NPC is spared by the despawn check.
constexpr float kToCheckSectorTime = 1;

}  // namespace

ENGINE_TYPE(BaseNPC);

void BaseNPC::NPCControllerLink::Describe(Description<NPCControllerLink>& type) {
    type.Field("ControllerType", &NPCControllerLink::ControllerType)
        .Field("Controller", &NPCControllerLink::Controller);
}

void BaseNPC::Describe(Description<BaseNPC>& type) {
    type.Field("Controllers", &BaseNPC::Controllers)
        .Field("QuietControllerType", &BaseNPC::QuietControllerType)
        .Field("NPCRigidbody", &BaseNPC::NPCRigidbody)
        .Field("NPCAnimator", &BaseNPC::NPCAnimator)
        .Field("RootModel", &BaseNPC::RootModel)
        .Field("SpecificNpcLinks", &BaseNPC::SpecificNpcLinks)
        .Field("StatusNpc", &BaseNPC::StatusNpc)
        .Field("NPCPhrases", &BaseNPC::NPCPhrases)
        .Field("WaterSensor", &BaseNPC::WaterSensor);
}

void BaseNPC::OnCreate() {
    if (!WaterSensor) WaterSensor = Host().FindInChildren<game::WaterSensor>();
    // Keeps the type the component was set up with, since QuietControllerType itself may be
    // overwritten during a use.
    quietByDesign_ = QuietControllerType;
}

void BaseNPC::Init() {
    // A walker or a driver, once back in the pool, must not make the next taker's NPC one.
    QuietControllerType = quietByDesign_;
    // This leaves the controller type at None, so the switch below cannot return early unless the
    // quiet type is None too. A controller still held here would be forgotten without going back
    // to its pool, so DeInit has to come before the next Init.
    use_ = {.ToCheckSectorTimer = kToCheckSectorTime};
    ChangeController(QuietControllerType);
}

void BaseNPC::DeInit() {
    ReleaseController();
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType type) {
    if (type == use_.ControllerType) return use_.Controller;
    ReleaseController();

    const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
    if (link == Controllers.end() || !link->Controller) {
        throw engine::Error("Controller type '{}' for NPC '{}' not assigned!", engine::EnumName(type), Host().Name());
    }
    use_.Controller = PoolManager::Instance()->GetFromPool(link->Controller, Host().Position(), Host().Rotation());
    use_.Controller->Host().SetParent(Host());
    use_.Controller->Init(*this);
    // Recorded last: while the controller's Init runs, CurrentController already returns it but
    // CurrentControllerType still says None.
    use_.ControllerType = type;
    return use_.Controller;
}

// With no controller held this only writes the empty state again, so a repeated call changes
// nothing.
void BaseNPC::ReleaseController() {
    if (use_.Controller) {
        use_.Controller->DeInit();
        PoolManager::Instance()->ReturnToPool(use_.Controller);
    }
    use_.Controller = nullptr;
    use_.ControllerType = NPCControllerType::None;
}

Ref<SmartHumanoidController> BaseNPC::Rouse() {
    const auto fighter = ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>();
    if (fighter) fighter->InitBackToDummyLogic();
    return fighter;
}

// A guard gets the combat controller at once and is flagged a maniac whatever asManiac says.
// Otherwise asManiac matters only if the Simple template is itself a SmartHumanoidController. The
// quiet type set here lasts until the next Init.
void BaseNPC::ComeBack(bool asGuard, bool asManiac) {
    QuietControllerType = NPCControllerType::Simple;
    const auto smart =
        ChangeController(asGuard ? NPCControllerType::Smart : NPCControllerType::Simple).As<SmartHumanoidController>();
    if (!smart) return;
    if (!asGuard) smart->InitBackToDummyLogic();
    smart->IsFCKingManiac = asManiac || asGuard;
}

void BaseNPC::SetControllerEnabled(bool on) {
    if (const Ref<BaseControllerNPC> controller = CurrentController()) controller->SetEnabled(on);
}

void BaseNPC::GoFor(Ref<HitEntity> target) {
    if (const auto fighter = ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>()) {
        fighter->AddTarget(target);
        fighter->InitBackToDummyLogic();
    }
}

void BaseNPC::StandDry() {
    if (WaterSensor) WaterSensor->Reset();
}

void BaseNPC::OnAlarm(HitEntity& disturber) {
    if (FactionsManager::Instance()->GetRelations(disturber.Faction, StatusNpc->Faction) == Relations::Friendly) return;
    if (const auto fighter = Rouse()) fighter->AddPersonalTarget(disturber);
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    NPCPhrases->TalkPhraseOfType(type);
}

void BaseNPC::SlowUpdate() {
    if (use_.ToCheckSectorTimer > 0) {
        // The sector is not checked in an update that still counts down. If DeltaTime gives 1, the
        // first update takes the timer from 1 to 0 and the second makes the first check.
        use_.ToCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (!SectorManager::Instance()->IsInActiveSector(Host().Position())) {
        PoolManager::Instance()->ReturnToPool(this);
    }
}

}  // namespace game
