// The kinds of pick-up, which differ in what they give.
#pragma once

#include <string>

#include "game/events/game_events.h"
#include "game/world/pick_ups/pick_up.h"
#include "game/world/pick_ups/pick_up_manager.h"
#include "game/world/respawn/collection_pick_ups_manager.h"

namespace game {

/// A random sum of money.
class MoneyPickup : public PickUp {
    void ApplyEffect() override;
};

/// One stack of ammunition.
class BulletsPickup : public PickUp {
public:
    AmmoTypes BulletType = AmmoTypes::mm9;

    static void Describe(Description<BulletsPickup>& type);

private:
    void ApplyEffect() override;
};

/// One health kit for the stock, whatever its size.
class HealthPickup : public PickUp {
public:
    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;

    static void Describe(Description<HealthPickup>& type);

private:
    void ApplyEffect() override;
};

/// One body armour for the stock, which is put on at once when none is worn.
class BodyArmorPickUp : public PickUp {
    void ApplyEffect() override;
};

/// Stamina.
class EnergyPickup : public PickUp {
public:
    float enegryCountInPickUp = 35;

    static void Describe(Description<EnergyPickup>& type);

private:
    void ApplyEffect() override;
};

/// A weapon, or a stack of its ammunition for a player who has it already.
class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;

    static void Describe(Description<WeaponPickup>& type);

private:
    void ApplyEffect() override;
};

/// Something that a quest's task has the player fetch.
class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1;

    QwestPickupType type = QwestPickupType::Phone;
    Ref<BaseTask> RelatedTask;  ///< of this use alone

    void DeInit() { RelatedTask = nullptr; }

    Note NoteUse() const override { return Both(PickUp::NoteUse(), NoteOf(*this, &QuestPickUp::RelatedTask)); }

    static void Describe(Description<QuestPickUp>& description);

private:
    void ApplyEffect() override;
};

/// An item of a collection, which pays well and is found only once.
class CollectionPickup : public PickUp {
public:
    CollectionPickUpsManager::CollectionTypes CollectionType = CollectionPickUpsManager::CollectionTypes::Vorn;
    std::string m_ShowedName;                      ///< the set's own name when empty
    Ref<engine::SoundClip> collectionPickupSound;  ///< with one set, the fanfare for a find is played

    static void Describe(Description<CollectionPickup>& type);

private:
    void ApplyEffect() override;
};

}  // namespace game
