#pragma once

#include <set>
#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/core/bases/scene_instance.h"

namespace engine {
class SoundClip;
}

namespace game {

class GameItem;
class PickUp;

/// Places drops and limits their number, plays the pick-up sounds, and remembers which pick-ups were taken.
class PickUpManager : public Component, public SceneInstance<PickUpManager> {
public:
    enum class HealthPackType { Random = -1, Small, Medium, Large };

    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;
    static constexpr size_t MaxPlacedPickups = 20;

    std::vector<Ref<Object>> Pickups;  ///< the templates of everything that can drop
    Ref<engine::SoundClip> MoneyPickupSound;
    Ref<engine::SoundClip> BulletsPickupSound;
    Ref<engine::SoundClip> HealthPackPickupSound;
    Ref<engine::SoundClip> QuestItemPickupSound;
    Ref<engine::SoundClip> WeaponItemPickupSound;
    Ref<engine::SoundClip> CollectionItemPickupSound;
    Ref<GameItem> HealthKitGameItem;
    Ref<GameItem> BodyArmorGameItem;

    /// In a scene without one, this makes one that has no templates.
    static Ref<PickUpManager> Instance();

    /// Each throws when no template fits.
    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType);
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType);
    void GenerateEnergyOnPoint(Vec3 position);
    void GenerateBodyArmorOnPoint(Vec3 position);

    /// Places a drop. With too many about, the oldest goes.
    void PlacePickupPrefab(Ref<PickUp> prefab, Vec3 position);
    size_t DropCount() const { return dropedPickup_.size(); }

    void OnTakedPickup(PickUp& pickUp);
    bool PickupWasTaked(Ref<PickUp> pickUp) const { return takedPickup_.contains(pickUp); }
    /// For whoever puts a pooled instance back into the world.
    void ForgetTaken(Ref<PickUp> pickUp) { takedPickup_.erase(pickUp); }

    static void Describe(Description<PickUpManager>& type);

private:
    void OnCreate() override { Register(); }

    /// In the order of Pickups.
    template <class Kind>
    std::vector<Ref<Kind>> Templates() const;
    void RegisterPickup(PickUp& pickUp);
    void ControllPickupsCount();
    void OnDropReturned(Object& drop);
    Ref<engine::SoundClip> PickupSound(const PickUp& pickUp) const;

    std::vector<Ref<PickUp>> dropedPickup_;  ///< oldest first
    std::set<Ref<PickUp>> takedPickup_;
};

}  // namespace game
