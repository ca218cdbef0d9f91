/*
 * Implements the tasks that advance through fighting: collecting items dropped by victims, killing
 * a number of targets with a lent weapon, and reaching a combo multiplier. Each start sets up the
 * listeners or searches the task needs, events raise its counter, and MoveOn is called when the
 * goal is met. Finished takes down what the start put up. Kills and combos are ignored while a
 * different quest is being timed, a check that the tasks share. MassacreTaskBuyItem reuses the
 * massacre flow with another weapon and a milder pardon.
 */
#include "game/quests/tasks/kill_tasks.h"

#include <fmt/format.h>

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/marks/search/search_process.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/combos/combo_manager.h"
#include "game/player/entity_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/rewards/one_time_offer.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/pick_ups/pick_up_kinds.h"

namespace game {

ENGINE_TYPE(CollectItemsTask);
ENGINE_TYPE(MassacreTask);
ENGINE_TYPE(MassacreTaskBuyItem);
ENGINE_TYPE(ComboTask);

namespace {

constexpr float kForgottenRagdollRadius = 100;  ///< metres around the player whose fallen are cleared away
constexpr Vec3 kPickUpChildOffset{0, 0.5f, 0};
constexpr Vec3 kPickUpTriggerCentre{0, 1, 0};

/// A kill or combo while another quest races its clock belongs to that quest alone.
bool AnotherQuestIsTimed(const BaseTask& task) {
    // The task still counts when no quest is timed, or when the timed quest is its own.
    const Ref<GameEventManager> manager = GameEventManager::instance;
    return manager && manager->CurrentTimeQwest && manager->CurrentTimeQwest != task.CurrentQwest;
}

// Each half is skipped when its manager or the player does not exist, so this can be called while
// the scene is incomplete.
void CalmTheCity() {
    if (const Ref<TrafficManager> traffic = TrafficManager::instance) traffic->CalmDownCops();
    const Ref<PlayerManager> players = PlayerManager::instance;
    if (players && players->Player) {
        EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(players->Player->Host().Position(),
                                                                      kForgottenRagdollRadius);
    }
}

}  // namespace

void CollectItemsTask::Describe(Description<CollectItemsTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.CollectItemsTask")
        .Field("InitialCountToCollect", &CollectItemsTask::InitialCountToCollect)
        .Field("PickupType", &CollectItemsTask::PickupType)
        .Field("TargetFaction", &CollectItemsTask::TargetFaction)
        .Field("MarksCount", &CollectItemsTask::MarksCount)
        .Field("MarksTypeNPC", &CollectItemsTask::MarksTypeNPC)
        .Field("MarksTypePickUp", &CollectItemsTask::MarksTypePickUp);
}

void CollectItemsTask::TaskStart() {
    // A start may follow an earlier one, so the old search object is removed before a new one is
    // made. Both searches, one for dropped items and one for NPCs that can drop them, hang under a
    // single object, which lets Finished remove them with one call.
    DestroySearch(searchGo);
    Object& searches = MakeSearchObject("CollectItemsTask");
    searchGo = searches;
    // The conditions capture copies of the values instead of the task, so the searches do not
    // reach back into it when they test a candidate.
    const QwestPickupType wanted = PickupType;
    AddSearch<QuestPickUp>(
        searches.CreateChild("Search"), [wanted](QuestPickUp& item) { return item.type == wanted; }, MarksCount,
        MarksTypePickUp);
    const Faction victims = TargetFaction;
    AddSearch<HumanoidStatusNPC>(
        searches.CreateChild("Search"), [victims](HumanoidStatusNPC& npc) { return npc.Faction == victims; },
        MarksCount, MarksTypeNPC);
    BaseTask::TaskStart();
    itemsCollected = 0;
    TutorialStep::Start(TaskText);
}

void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity>, Ref<HitEntity>) {
    // A kill drops an item only if the victim belongs to the target faction and no other quest is
    // on the clock. The template list may hold empty entries, hence the null test in the search,
    // and without a template of the right type nothing is dropped.
    if (npcFaction != TargetFaction || AnotherQuestIsTimed(*this)) return;
    const auto& templates = GameEventManager::Instance()->questPickUps;
    const auto found =
        std::ranges::find_if(templates, [&](const Ref<QuestPickUp>& item) { return item && item->type == PickupType; });
    if (found == templates.end()) return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<QuestPickUp> item = pools.GetFromPool(*found);
    // The item is pooled and will be used again, so its quest state is cleared through DeInit
    // before it goes back.
    pools.AddBeforeReturnEvent(item, {item.Get(), [](Object& returned) { returned.Get<QuestPickUp>().DeInit(); }});
    item->Host().SetParent(GameEventManager::Instance()->Host());
    // PickedQwestItemEvent compares this link with itself, so an item dropped for another task
    // does not count here even if its type is the same.
    item->RelatedTask = this;
    const Vec2 scatter = Random().InCircle();
    // The random offset lies in the ground plane, so items from victims who fell together do not
    // stack on one point; the height stays that of the victim.
    item->Host().SetPosition(position + Vec3{scatter.x, 0, scatter.y});
    if (item->Host().ChildCount() > 0) item->Host().Child(0).SetLocalPosition(kPickUpChildOffset);
    if (const auto box = item->Host().Find<engine::BoxCollider>()) box->SetCenter(kPickUpTriggerCentre);
    if (const auto sphere = item->Host().Find<engine::SphereCollider>()) sphere->SetCenter(kPickUpTriggerCentre);
}

void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    if (relatedTask != this || pickupType != PickupType) return;
    // With a goal of 3, the third matching item raises the count to 3 and moves the quest on.
    if (++itemsCollected >= InitialCountToCollect) MoveOn();
}

void CollectItemsTask::PlayerDeadEvent(DethType) {
    // Dying costs all progress: the count goes back to zero before the quest falls back.
    itemsCollected = 0;
    FallBack();
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void CollectItemsTask::Finished(bool onSucces) {
    DestroySearch(searchGo);
    BaseTask::Finished(onSucces);
}

void MassacreTask::Describe(Description<MassacreTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.MassacreTask")
        .Field("WeaponItemID", &MassacreTask::WeaponItemID)
        .Field("RequiredVictimsCount", &MassacreTask::RequiredVictimsCount)
        .Field("OfferWeapon", &MassacreTask::OfferWeapon)
        .Field("MarksTypeNPC", &MassacreTask::MarksTypeNPC)
        .Field("MarksCount", &MassacreTask::MarksCount);
}

void MassacreTask::TaskStart() {
    const Ref<PlayerManager> players = PlayerManager::instance;
    // Leaving here keeps started false, which tells Finished that there is no weapon or active
    // flag to undo.
    if (!players || !players->PlayerIsDefault()) return;
    started = true;
    BaseTask::TaskStart();
    GameEventManager::Instance()->MassacreTaskActive = true;
    const Ref<ItemsManager> items = ItemsManager::Instance();
    const Ref<GameItemWeapon> weapon = items ? items->GetItem(WeaponItemID).As<GameItemWeapon>() : nullptr;
    const Ref<WeaponController> weapons = players->DefaultWeaponController;
    equippedSlot = -1;
    if (weapon && weapon->Weapon && weapons) {
        const int slot = weapons->WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*weapon->Weapon));
        // EquipWeapon's result is kept as the id of the weapon that was in the slot. If it returns
        // 17 for slot 2, defaultWeaponID becomes 17 and equippedSlot 2, and Finished later puts
        // item 17 back into slot 2. A negative result leaves equippedSlot at -1; the task then
        // runs without a lent weapon and nothing is restored.
        const int previous = slot < 0 ? -1 : weapons->EquipWeapon(*weapon, slot, true);
        if (previous >= 0) {
            defaultWeaponID = previous;
            equippedSlot = slot;
            weapons->ChooseSlot(slot);
            // Locked only after the lent weapon is equipped and chosen; Finished unlocks the set
            // before it changes the slot back.
            weapons->LockWeponSet();
        }
    }
    ListenWhileUnderWay(EntityManager::Instance()->PlayerKillEvent, &MassacreTask::OnPlayerKill);
    DestroySearch(searchGo);
    Object& searches = MakeSearchObject("MassacreTask");
    searchGo = searches;
    AddSearch<HitEntity>(searches.CreateChild("Search"), SearchProcess<HitEntity>::DefaultCondition, MarksCount,
                         MarksTypeNPC);
    TutorialStep::Start(TaskText);
}

void MassacreTask::OnPlayerKill(Ref<HitEntity> victim) {
    // Destroyed vehicles are not victims for this count, nor are kills made while another quest is
    // timed.
    if (!victim || victim.As<VehicleStatus>() || AnotherQuestIsTimed(*this)) return;
    if (++currVictimsCount < RequiredVictimsCount) return;
    MoveOn();
    ForgiveThePlayer();
}

// Puts the player's relations with each member of the Faction enumeration back to their defaults,
// so the massacre leaves no lasting hostility.
void MassacreTask::ForgiveThePlayer() const {
    if (const Ref<FactionsManager> factions = FactionsManager::instance) {
        for (const auto& member : engine::EnumOf<Faction>().Members())
            factions->SetDefaultPlayerRelations(static_cast<Faction>(member.Value));
    }
    CalmTheCity();
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

void MassacreTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    TutorialStep::Finish(TaskText, onSucces);
    // The exchange lets the cleanup below run once per successful start, so a repeated Finished
    // does not unequip or offer the weapon again.
    if (!std::exchange(started, false)) return;
    GameEventManager::Instance()->MassacreTaskActive = false;
    const Ref<PlayerManager> players = PlayerManager::instance;
    const Ref<WeaponController> weapons = players ? players->DefaultWeaponController : nullptr;
    const Ref<ItemsManager> items = ItemsManager::Instance();
    if (weapons && equippedSlot >= 0) {
        weapons->UnlockWeponSet();
        weapons->UnEquipWeapon(equippedSlot);
        const Ref<GameItemWeapon> own = items ? items->GetItem(defaultWeaponID).As<GameItemWeapon>() : nullptr;
        // The player's own weapon returns only after the lent one has left the slot. If the saved
        // id no longer names a weapon, the slot stays empty.
        if (own) weapons->EquipWeapon(*own, equippedSlot, false);
    }
    const Ref<GameItemWeapon> lent = items ? items->GetItem(WeaponItemID).As<GameItemWeapon>() : nullptr;
    if (lent && OffersTheWeapon()) {
        if (const Ref<OneTimeOffer> offer = OneTimeOffer::instance) offer->OfferItem(lent);
    }
    equippedSlot = -1;
    currVictimsCount = 0;
    DestroySearch(searchGo);
}

void MassacreTaskBuyItem::Describe(Description<MassacreTaskBuyItem>& type) {
    // It never offers its weapon, whatever its record says: the quest's own offer sells it.
    type.Extends<MassacreTask>().Named("Game.GlobalComponent.Qwest.MassacreTaskBuyItem");
}

// The weapon is the one that the quest's offer will sell, drawn when the phone's quests were set up.
void MassacreTaskBuyItem::TaskStart() {
    const Ref<StartSpontaiousQuest> calls = StartSpontaiousQuest::instance;
    // Must come before the base start, which reads WeaponItemID to equip the weapon. Without a
    // drawn weapon the id keeps its present value.
    if (calls && calls->rewardItemWeapon) WeaponItemID = calls->rewardItemWeapon->ID;
    MassacreTask::TaskStart();
}

void MassacreTaskBuyItem::ForgiveThePlayer() const {
    // Only the police are pardoned. The change is the negated current value, so a standing of -6
    // is changed by 6 and ends at zero, while the other factions keep theirs.
    if (const Ref<FactionsManager> factions = FactionsManager::instance)
        factions->ChangePlayerRelations(Faction::Police, -factions->GetPlayerRelationsValue(Faction::Police));
    CalmTheCity();
}

void ComboTask::Describe(Description<ComboTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.ComboTask")
        .Field("WeaponDependent", &ComboTask::WeaponDependent)
        .Field("RequiredWeapon", &ComboTask::RequiredWeapon)
        .Field("RequiredComboCount", &ComboTask::RequiredComboCount);
}

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    maxComboAchieved = 0;
    const Ref<ComboManager> combos = ComboManager::Instance();
    if (!combos) return;
    // The chosen event decides which combos are heard: those counted per weapon, or the overall
    // ones. A new start also forgets the best combo of the previous attempt.
    auto& event = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    ListenWhileUnderWay(
        event, [this](const ComboManager::ComboInfo& info) { OnCombo(info.WeaponNameInList, info.ComboMultiplier); });
}

void ComboTask::OnCombo(WeaponNameList weapon, int multiplier) {
    if (AnotherQuestIsTimed(*this)) return;
    const Ref<ComboManager> combos = ComboManager::Instance();
    // The weapon matters only for a weapon dependent task that names a particular one; Any accepts
    // each of them. A combo with the wrong weapon resets the meter and leaves the best result
    // untouched.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && weapon != RequiredWeapon) {
        if (combos) combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (combos) combos->UpdateComboMeter(multiplier, engine::EnumName(weapon), false);
    // Only a new best counts. After X2, X3 and X2 again the best stays 3, and the last combo
    // changes just the meter.
    if (multiplier <= maxComboAchieved) return;
    maxComboAchieved = multiplier;
    if (maxComboAchieved == RequiredComboCount) MoveOn();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, engine::EnumName(RequiredWeapon),
                       maxComboAchieved, RequiredComboCount);
}

void ComboTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // The meter is cleared on success and failure alike, so it does not outlast the task.
    if (const Ref<ComboManager> combos = ComboManager::Instance()) combos->UpdateComboMeter(0, "", true);
}

}  // namespace game
