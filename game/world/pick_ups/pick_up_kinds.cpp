/*
 * Gives each kind of pick-up its effect, which PickUp::TakePickUp calls before it tells the
 * manager and returns the object. An effect hands its gift to the system that keeps it, such as
 * the profile's counters, the ammunition, the shop's stock or the quest events. Apart from stamina
 * and weapons, the amounts and types come from the pick-up's fields or from constants here and in
 * the manager. Most effects also post a line to the message feed.
 */
#include "game/world/pick_ups/pick_up_kinds.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/body/human.h"
#include "game/actors/stats/character_stat.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/profile/player_counters.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/events/event_sink.h"
#include "game/events/message_feed.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/weapon.h"
#include "game/world/pick_ups/weapon_gift.h"

namespace game {
namespace {

constexpr int kCollectionItemMoney = 2000;

void Announce(MessageType kind, std::string_view text) {
    MessageFeed::Instance()->RegisterNewMessage(kind, text);
}

// Shared by loose money and collection items, so both change the same counter and show the sum in
// the feed.
void Pay(int money) {
    PlayerCounters::Instance()->ChangeInfoValue(PlayerInfoType::Money, money, true);
    Announce(MessageType::Money, std::to_string(money));
}

// The collections manager may be absent, in which case nothing is reported.
void ReportToCollections(const Object& taken) {
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->ElementWasTaken(taken);
}

}  // namespace

ENGINE_TYPE(MoneyPickup);
ENGINE_TYPE(BulletsPickup);
ENGINE_TYPE(HealthPickup);
ENGINE_TYPE(BodyArmorPickUp);
ENGINE_TYPE(EnergyPickup);
ENGINE_TYPE(WeaponPickup);
ENGINE_TYPE(QuestPickUp);
ENGINE_TYPE(CollectionPickup);

void MoneyPickup::ApplyEffect() {
    // The + 1 is for a range that leaves out its upper end, so that MaxMoney itself can be drawn.
    Pay(Random().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1));
}

// Extends brings in the fields of PickUp, here RotateCenter, beside the kind's own.
void BulletsPickup::Describe(Description<BulletsPickup>& type) {
    type.Extends<PickUp>().Field("BulletType", &BulletsPickup::BulletType);
}

void BulletsPickup::ApplyEffect() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    Announce(MessageType::Bullets, engine::EnumName(BulletType));
}

void HealthPickup::Describe(Description<HealthPickup>& type) {
    type.Extends<PickUp>().Field("HealthPackType", &HealthPickup::HealthPackType);
}

// HealthPackType plays no part here: a large pack also adds one kit. The type serves the manager
// in choosing a prefab. HealthKitGameItem must be set, as it is dereferenced unchecked.
void HealthPickup::ApplyEffect() {
    Announce(MessageType::HealthPack, "HealthPack");
    ShopManager::AddToStock(*PickUpManager::Instance()->HealthKitGameItem, 1);
}

void BodyArmorPickUp::ApplyEffect() {
    Announce(MessageType::BodyArmor, "BodyArmor");
    ShopManager::AddToStock(*PickUpManager::Instance()->BodyArmorGameItem, 1);
    BodyArmorManager::Instance()->EnableSlider(true);
}

void EnergyPickup::Describe(Description<EnergyPickup>& type) {
    type.Extends<PickUp>().Field("enegryCountInPickUp", &EnergyPickup::enegryCountInPickUp);
}

void EnergyPickup::ApplyEffect() {
    Announce(MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    IHeroManager::Instance()->Hero()->Stamina().SetAmount(enegryCountInPickUp);
}

void WeaponPickup::Describe(Description<WeaponPickup>& type) {
    type.Extends<PickUp>().Field("GameItemWeaponId", &WeaponPickup::GameItemWeaponId);
}

// The gift comes first because it returns the name to announce. The weapon is reported to the
// collections too, like a collection's own item.
void WeaponPickup::ApplyEffect() {
    const std::string name = IWeaponGift::Instance()->GiveWeapon(GameItemWeaponId);
    Announce(MessageType::Item, name);
    ReportToCollections(Host());
}

void QuestPickUp::Describe(Description<QuestPickUp>& description) {
    description.Extends<PickUp>().Field("type", &QuestPickUp::type);
}

// RelatedTask goes out with the event. It belongs to one use, so a pooled object must not carry it
// into the next.
void QuestPickUp::ApplyEffect() {
    Announce(MessageType::QuestItem, engine::EnumName(type));
    EventSink::Instance()->Event.PickedQwestItemEvent(Host().Position(), type, RelatedTask);
}

void CollectionPickup::Describe(Description<CollectionPickup>& type) {
    type.Extends<PickUp>()
        .Field("CollectionType", &CollectionPickup::CollectionType)
        .Field("m_ShowedName", &CollectionPickup::m_ShowedName)
        .Field("collectionPickupSound", &CollectionPickup::collectionPickupSound);
}

// The transaction lasts until the function returns, so the report, the payment and the saving all
// fall within it. The money is paid even when there is no collections manager.
void CollectionPickup::ApplyEffect() {
    // Kept as taken with its money, so that a kill neither loses the money nor lets the piece be found and paid again.
    const ProfileTransaction taken;
    ReportToCollections(Host());
    Pay(kCollectionItemMoney);
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
    // The field works as a switch: its clip is not played here, but the sound listed under
    // GetCollectionItem, and at the hero's position rather than the item's.
    if (collectionPickupSound) {
        const Vec3 player = IHeroManager::Instance()->Hero()->Body().Host().Position();
        PointSoundManager::Instance()->PlaySoundAtPoint(player, TypeOfSound::GetCollectionItem);
    }
}

}  // namespace game
