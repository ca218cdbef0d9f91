// The combat controller's life cycle. Its targets, decisions and movement have sources of their own.
#include "game/npc/combat/smart_humanoid_controller.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_animation_controller.h"
#include "game/npc/combat/smart_humanoid_weapon_controller.h"
#include "game/npc/status/base_status_npc.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace game {

ENGINE_TYPE(SmartHumanoidController);

void SmartHumanoidController::Describe(Description<SmartHumanoidController>& type) {
    using Self = SmartHumanoidController;
    type.Extends<BaseControllerNPC>()
        .Field("DebugLog", &Self::DebugLog)
        .Field("WalkSpeed", &Self::WalkSpeed)
        .Field("RunSpeed", &Self::RunSpeed)
        .Field("RangeAttackDistance", &Self::RangeAttackDistance)
        .Field("MeleeWeaponDistance", &Self::MeleeWeaponDistance)
        .Field("MeleeAttackDistance", &Self::MeleeAttackDistance)
        .Field("IsFCKingManiac", &Self::IsFCKingManiac)
        .Field("VehiclesAsTargets", &Self::VehiclesAsTargets)
        .Field("AnimationController", &Self::AnimationController)
        .Field("WeaponController", &Self::WeaponController)
        .Field("AutoAimTrigger", &Self::AutoAimTrigger)
        .Field("NavMeshAgent", &Self::NavMeshAgent);
}

// Takes on an NPC: copies its temper and sprint time, starts listening to its status, then readies
// the two helper controllers. Everything set here that a later use could inherit is put back in
// DeInit.
void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    rootTransform = controlledNPC.Host();
    NPCActionType = controlledNPC.SpecificNpcLinks->SmartActionType;
    SprintDurationTime = controlledNPC.SpecificNpcLinks->SmartSprintTime;

    currentStatus = controlledNPC.StatusNpc;
    // Whoever hits the NPC becomes a personal target, and so may be fought without being hostile.
    // AddPersonalTarget turns friends away.
    ListenWhileInUse(currentStatus->OnHitEvent, &SmartHumanoidController::AddPersonalTarget);
    ListenWhileInUse(currentStatus->DiedEvent, &SmartHumanoidController::DropGun);

    AnimationController->Init(controlledNPC);
    WeaponController->Init(controlledNPC);
    // Starts from the reach of a blow. UpdateEnemyState raises it to RangeAttackDistance when it
    // finds a ranged weapon in hand.
    plan_.attackDistance = MeleeAttackDistance;
    // Relies on WeaponController->Init having filled Weapons. If there are several guns, the last
    // in the list sets the distance; if there is none, the designed value stays.
    for (const Ref<Weapon>& weapon : WeaponController->Weapons) {
        if (const auto gun = weapon.As<RangedWeapon>()) RangeAttackDistance = gun->RangedFireDistanceNPC;
    }

    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    NavMeshAgent->SetEnabled(true);
}

void SmartHumanoidController::DeInit() {
    AnimationController->DeInit();
    WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    NavMeshAgent->SetEnabled(false);

    // The next NPC to get this controller must inherit no grudge and no temper.
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    // A fresh plan also clears changeOnDummy, without which InitBackToDummyLogic would return
    // early in the next use and never add its listener.
    plan_ = {};
    motion_ = {};
    sidestep_ = {};
    // An NPC without a gun must not fire from as far as the last one with a gun did.
    IsFCKingManiac = design_.IsFCKingManiac;
    // Init overwrites this distance and RunAwayFromTarget clears the flag above, so both return to
    // what OnCreate kept.
    RangeAttackDistance = design_.RangeAttackDistance;
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // A second call must not add a second listener to the same event.
    if (plan_.changeOnDummy) return;
    plan_.changeOnDummy = true;
    ListenWhileInUse(currentStatus->OnHitEvent, &SmartHumanoidController::PostponeSearch);
    PostponeSearch();
}

void SmartHumanoidController::OnStep() {
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

void SmartHumanoidController::OnFrame() {
    if (!IsInited() || AnimationController->CantMove()) return;
    Host().SetLocalPose({}, {});

    // The plan may be up to half a second old, so its target can have died or been switched off
    // since. Testing each frame ends the attack at once instead of at the next decision.
    const bool targetIsThere = plan_.enemyTarget && plan_.enemyTarget->Host().IsActive() && !plan_.enemyTarget->Dead;
    AttackState attackState = WeaponController->UpdateAttackState(plan_.attackEnemy && targetIsThere);
    // May hold the aim up or change the weapon, so it runs before ProceedMove passes the same
    // state to the animation controller.
    UpdateAttack(attackState);
    ProceedMove(attackState);
}

void SmartHumanoidController::DropGun() {
    const Vec3 place = rootTransform->Position() - rootTransform->Right();
    // In this mode a robot leaves energy and anyone else nothing. Otherwise the weapon in hand
    // decides: a gun leaves bullets of its own type, a melee weapon nothing.
    if (GameManager::Instance()->IsTransformersGame) {
        if (currentStatus->IsRobot()) PickUpManager::Instance()->GenerateEnergyOnPoint(place);
    } else if (const auto gun = WeaponController->CurrentWeapon().As<RangedWeapon>()) {
        PickUpManager::Instance()->GenerateBulletsOnPoint(place, gun->AmmoType);
    }
}

}  // namespace game
