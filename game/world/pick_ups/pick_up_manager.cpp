/*
 * Places pick-ups in the world from the prefabs in Pickups, limits how many dropped ones lie
 * about, and notes which were taken. Each Generate method picks a prefab of its kind, and
 * PlacePickupPrefab draws an object from the pool and registers it. A drop leaves the list through
 * the pool's event before its return, or, once its reference has become null, at the next
 * registration. PickUp::TakePickUp reports back through OnTakedPickup, which plays the kind's
 * sound.
 */
#include "game/world/pick_ups/pick_up_manager.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/items/game_item.h"
#include "game/world/pick_ups/pick_up_kinds.h"

namespace game {
namespace {

// Random is left out, so a draw from here yields a size that a prefab can have.
constexpr PickUpManager::HealthPackType kHealthPackSizes[] = {
    PickUpManager::HealthPackType::Small,
    PickUpManager::HealthPackType::Medium,
    PickUpManager::HealthPackType::Large,
};

}  // namespace

ENGINE_TYPE(PickUpManager);

void PickUpManager::Describe(Description<PickUpManager>& type) {
    type.Field("Pickups", &PickUpManager::Pickups)
        .Field("MoneyPickupSound", &PickUpManager::MoneyPickupSound)
        .Field("BulletsPickupSound", &PickUpManager::BulletsPickupSound)
        .Field("HealthPackPickupSound", &PickUpManager::HealthPackPickupSound)
        .Field("QuestItemPickupSound", &PickUpManager::QuestItemPickupSound)
        .Field("WeaponItemPickupSound", &PickUpManager::WeaponItemPickupSound)
        .Field("CollectionItemPickupSound", &PickUpManager::CollectionItemPickupSound)
        .Field("HealthKitGameItem", &PickUpManager::HealthKitGameItem)
        .Field("BodyArmorGameItem", &PickUpManager::BodyArmorGameItem);
}

// Creates the manager on first need, so callers get one even in a scene that has none. Adding the
// component has to set instance, which is returned straight after.
Ref<PickUpManager> PickUpManager::Instance() {
    if (!instance) Object::Create("PickUpManager").Add<PickUpManager>();
    return instance;
}

// Keeps the order of Pickups, which matters to callers that take the first or the last. Entries of
// other kinds are passed over, but an empty entry is not allowed for.
template <class Kind>
std::vector<Ref<Kind>> PickUpManager::Templates() const {
    std::vector<Ref<Kind>> found;
    for (const Ref<Object>& prefab : Pickups) {
        if (const auto pickUp = prefab->Find<Kind>()) found.push_back(pickUp);
    }
    return found;
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    const auto prefabs = Templates<MoneyPickup>();
    if (prefabs.empty()) throw engine::Error("Pickup Money not assigned!");
    PlacePickupPrefab(prefabs.front(), position);
}

// The first prefab of the wanted type wins; if none has it, the call throws and places nothing.
void PickUpManager::GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType) {
    for (const auto& prefab : Templates<BulletsPickup>()) {
        if (prefab->BulletType == bulletsType) return PlacePickupPrefab(prefab, position);
    }
    throw engine::Error("Pickup bullets for weapon {} not assigned!", engine::EnumName(bulletsType));
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    // Drawn once, before the search, so that every prefab is compared with the same size and the
    // error names the size that was sought.
    const HealthPackType size =
        healthPackType == HealthPackType::Random ? Random().Pick(kHealthPackSizes) : healthPackType;
    for (const auto& prefab : Templates<HealthPickup>()) {
        if (prefab->HealthPackType == size) return PlacePickupPrefab(prefab, position);
    }
    throw engine::Error("Pickup for Helathpack type of {} not assigned!", engine::EnumName(size));
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    const auto prefabs = Templates<EnergyPickup>();
    if (prefabs.empty()) throw engine::Error("Energy prefab not assigned!");
    // Takes the last energy prefab, where money and body armour take the first.
    PlacePickupPrefab(prefabs.back(), position);
}

void PickUpManager::GenerateBodyArmorOnPoint(Vec3 position) {
    const auto prefabs = Templates<BodyArmorPickUp>();
    if (prefabs.empty()) throw engine::Error("Pickup BodyArmor not assigned!");
    PlacePickupPrefab(prefabs.front(), position);
}

void PickUpManager::PlacePickupPrefab(Ref<PickUp> prefab, Vec3 position) {
    RegisterPickup(*PoolManager::Instance()->GetFromPool(prefab, position));
}

// Room is made before the new drop is added, so the oldest gives way and not the newcomer. The
// object may come from the pool with an earlier use behind it, hence ForgetTaken.
void PickUpManager::RegisterPickup(PickUp& pickUp) {
    ControllPickupsCount();
    dropedPickup_.push_back(pickUp);
    ForgetTaken(pickUp);
    PoolManager::Instance()->AddBeforeReturnEvent(pickUp, {this, &PickUpManager::OnDropReturned});
}

void PickUpManager::ControllPickupsCount() {
    // Null entries would otherwise count towards the limit and could turn up as the oldest.
    std::erase(dropedPickup_, nullptr);
    if (dropedPickup_.size() < MaxPlacedPickups) return;
    // A copy of the reference, since returning the object can call OnDropReturned, which erases
    // this entry from the list. New drops are added at the back, so the front is the oldest.
    const Ref<PickUp> oldest = dropedPickup_.front();
    takedPickup_.insert(oldest);
    oldest->ReturnPickup();
}

void PickUpManager::OnDropReturned(Object& drop) {
    std::erase(dropedPickup_, drop.Find<PickUp>());
}

// Must run while the pick-up is still in place, as the sound is played at its position. A kind
// without a clip is silent but is still noted as taken.
void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    if (const auto clip = PickupSound(pickUp))
        PointSoundManager::Instance()->PlayCustomClipAtPoint(pickUp.Host().Position(), clip);
    takedPickup_.insert(pickUp);
}

// Chooses by the object's actual class. Body armour and energy have no branch and so get no clip.
Ref<engine::SoundClip> PickUpManager::PickupSound(const PickUp& pickUp) const {
    if (dynamic_cast<const MoneyPickup*>(&pickUp)) return MoneyPickupSound;
    if (dynamic_cast<const BulletsPickup*>(&pickUp)) return BulletsPickupSound;
    if (dynamic_cast<const HealthPickup*>(&pickUp)) return HealthPackPickupSound;
    if (dynamic_cast<const QuestPickUp*>(&pickUp)) return QuestItemPickupSound;
    if (dynamic_cast<const WeaponPickup*>(&pickUp)) return WeaponItemPickupSound;
    if (dynamic_cast<const CollectionPickup*>(&pickUp)) return CollectionItemPickupSound;
    return {};
}

}  // namespace game
