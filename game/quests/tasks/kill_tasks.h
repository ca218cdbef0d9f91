#pragma once

#include <string>

#include "game/actors/combat/weapon_types.h"
#include "game/actors/factions/faction.h"
#include "game/quests/model/qwest.h"
#include "game/ui/marks/mark_lists.h"

namespace game {

/// Has the player take items that the victims of one faction drop, with marks on the items and on the victims.
class CollectItemsTask : public BaseTask {
public:
    int InitialCountToCollect = 1;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = kKillMarkType;
    std::string MarksTypePickUp = kPickupMarkType;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
    void PlayerDeadEvent(DethType type) override;
    std::string TaskStatus() const override;

    static void Describe(Description<CollectItemsTask>& type);

private:
    int itemsCollected = 0;
    Ref<Object> searchGo;
};

/// Has the player kill so many with a weapon that the task hands out; meanwhile no other weapon or car may be had.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    bool OfferWeapon = true;
    std::string MarksTypeNPC = kKillMarkType;
    int MarksCount = 5;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;

    static void Describe(Description<MassacreTask>& type);

private:
    void OnPlayerKill(Ref<HitEntity> victim);
    void ForgiveThePlayer() const;

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    int equippedSlot = -1;  ///< the slot that the start filled, if any
    bool started = false;
    Ref<Object> searchGo;
};

/// Has the player reach a combo of exactly so many kills, with one weapon or with any.
class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;

    static void Describe(Description<ComboTask>& type);

private:
    void OnCombo(WeaponNameList weapon, int multiplier);

    int maxComboAchieved = 0;
};

}  // namespace game
