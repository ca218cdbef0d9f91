#pragma once

#include <string>

#include "game/actors/combat/weapon_types.h"
#include "game/core/globals/faction.h"
#include "game/marks/screen/mark_lists.h"
#include "game/quests/model/qwest.h"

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

protected:
    /// What reaching the goal does besides moving on: every faction forgives the player.
    virtual void ForgiveThePlayer() const;
    virtual bool OffersTheWeapon() const { return OfferWeapon; }

private:
    void OnPlayerKill(Ref<HitEntity> victim);

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    int equippedSlot = -1;  ///< the slot that the start filled, if any
    bool started = false;
    Ref<Object> searchGo;
};

/// A massacre with the weapon that the phone's quests drew, which the quest then offers for sale; at the goal only the
/// police forget.
class MassacreTaskBuyItem : public MassacreTask {
public:
    void TaskStart() override;

    static void Describe(Description<MassacreTaskBuyItem>& type);

private:
    void ForgiveThePlayer() const override;
    bool OffersTheWeapon() const override { return false; }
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
