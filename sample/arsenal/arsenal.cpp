/*
 * Builds the scene's Arsenal object, with shot effects, ammunition, items and shop, and separately
 * arms a hero with fists, slots, outfit and kick. The two halves meet in kSlots: ArmHero lays the
 * slots out in that order, and AddArsenal later finds them in the scene and locks the last two.
 * The hero therefore has to be armed first.
 */
#include "sample/arsenal/arsenal.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/superpowers/super_kick.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/shot_effects/shot_sfx.h"
#include "game/weapons/shot_effects/weapon_manager.h"
#include "sample/arsenal/items.h"
#include "sample/arsenal/weapon_hud.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/outfit.h"
#include "sample/kit/effects.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/sounds/world_sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

/// After the fists': room for the whole arsenal.
constexpr WeaponSlotTypes kSlots[] = {
    WeaponSlotTypes::Melee, WeaponSlotTypes::Additional, WeaponSlotTypes::Additional,
    WeaponSlotTypes::Main,  WeaponSlotTypes::Main,       WeaponSlotTypes::Heavy,
    WeaponSlotTypes::Heavy, WeaponSlotTypes::Heavy,      WeaponSlotTypes::Universal,
};

// Neither the flash nor the sparks play on enable, so the burst stays dark until something starts
// it. The four sparks live 0.14 s at most.
GunSFX& AddBurst(Object& parent, std::string name, Color color) {
    Object& burst = parent.CreateChild(std::move(name));
    effects::AddFlash(burst, 0.55f, color).PlaysOnEnable = false;
    ParticleEmitter& sparks = effects::AddSparks(burst, 0.9f);
    sparks.PlaysOnEnable = false;
    sparks.Burst = 4;
    sparks.Spread = 20;
    sparks.Lifetime = {0.06f, 0.14f};
    return burst.Add<GunSFX>();
}

// The streak is a single particle with no spread. Both ends of each range are equal, so every shot
// looks alike: at a speed of 80 for 0.4 s it covers 32 units.
TraceSFX& AddTrace(Object& parent, std::string name, Color color) {
    Object& trace = parent.CreateChild(std::move(name));
    auto& streak = trace.Add<ParticleEmitter>();
    streak.Material = materials::Veil();
    streak.PlaysOnEnable = false;
    streak.Burst = 1;
    streak.Spread = 0;
    streak.Speed = {80, 80};
    streak.Lifetime = {0.4f, 0.4f};
    streak.Size = {0.06f, 0.06f};
    streak.Stretch = 0.03f;
    streak.StartColor = color;
    return trace.Add<TraceSFX>();
}

void AddWeaponManager(Object& object) {
    auto& manager = object.Add<WeaponManager>();
    manager.FlashLight = object.CreateChild("Flash").Add<Light>();
    manager.FlashLight->Color = palette::kLamplight;
    manager.FlashLight->Range = 4;
    manager.FlashDuration = 0.05f;
    manager.GunShotSfx = AddBurst(object, "GunShot", palette::kLamplight);
    manager.LaserShotSfx = AddBurst(object, "LaserShot", palette::kCyan);
    manager.AlternativeLaserShotSfx = AddBurst(object, "RedLaserShot", palette::kRed);
    manager.GunTraceSfx = AddTrace(object, "GunTrace", Lerp(palette::kYellow, palette::kOrange, 0.4f));
    manager.LaserTraceSfx = AddTrace(object, "LaserTrace", palette::kCyan);
    manager.AlternativeLaserTraceSfx = AddTrace(object, "RedLaserTrace", palette::kRed);
    WireWeaponPage(manager);
}

void AddKick(Object& hero) {
    Object& reach = hero.CreateChild("Kick");
    reach.SetLayer(layers::kStrike);
    auto& trigger = reach.Add<BoxCollider>();
    trigger.SetTrigger(true);
    // With the size below, the box spans 0.45 to 1.75 in front of the hero and 0.2 to 1.6 above
    // the origin.
    trigger.SetCenter({0, 0.9f, 1.1f});
    trigger.SetSize({0.9f, 1.4f, 1.3f});

    auto& kick = reach.Add<SuperKick>();
    kick.SuperKickButton = ui::Sheet(ui::HudSheet::Controls).FindDescendant("Kick");
    kick.kickDamage = 60;
    kick.HorizontalPushForce = 300;
    kick.VerticalPushForce = 140;
    kick.multipliers.human = kick.multipliers.ragdoll = 10;
}

/// The hero's last heavy slot is bought with gems, and the universal one with a video.
void LockWeaponSlots() {
    // Inactive controllers are searched too, so a hero that is switched off at this moment still
    // gets the locks.
    for (const Ref<WeaponController>& weapons : FindAllInScenes<WeaponController>(Search::IncludeInactive)) {
        std::vector<WeaponSlot>& slots = weapons->WeaponSet.Slots;
        // Passes only a full set as ArmHero makes it: the fists and the nine of kSlots, ten in
        // all. It also guarantees that the two slots counted from the end exist.
        if (slots.size() != std::size(kSlots) + 1) continue;
        // Index 8 of 10, the third heavy slot. Reordering kSlots would move the lock to another
        // kind of slot.
        slots.end()[-2].BuyToUnlock = SlotUnlockItem(false);
        slots.back().BuyToUnlock = SlotUnlockItem(true);
    }
}

}  // namespace

void AddArsenal() {
    Object& arsenal = Object::Create("Arsenal");
    AddWeaponManager(arsenal.CreateChild("WeaponManager"));
    arsenal.CreateChild("AmmoManager").Add<AmmoManager>();
    // The items may have been made by an earlier request, such as WeaponItem. Either way there is
    // one root, and it moves under the arsenal here.
    ItemsRoot().SetParent(arsenal);

    Object& shop = arsenal.CreateChild("Shop");
    shop.Add<PlayerStoreProfile>();
    shop.Add<StuffManager>();
    auto& sales = shop.Add<SalesManager>();
    sales.SalesText = {"-10%", "-20%", "-30%"};
    shop.Add<ShopManager>().ShopIcons.LockedSlotSprite = ui::SpriteOf(Icon::Lock);
    LockWeaponSlots();
}

// The grips come first because the fists strike through both of them, and the right one is also
// the placeholder of every slot after the fists.
void ArmHero(Object& hero, Object& model) {
    Object& rightGrip = AddGrip(model, Side::Right, "RightGrip");
    Weapon& fists = AddFists(hero, rightGrip, AddGrip(model, Side::Left, "LeftGrip"), hero.Find<Player>());

    auto& weapons = hero.Add<WeaponController>();
    weapons.AudioSource = AddWorldSource(hero.CreateChild("WeaponSounds"), 0.8f);
    // The fists already hang on the hero, so they are prefab and instance at once. The slots added
    // below start with just a type and a place.
    weapons.WeaponSet.Slots = {
        {.WeaponSlotType = WeaponSlotTypes::None, .WeaponPrefab = fists, .WeaponInstance = fists}};
    for (const WeaponSlotTypes type : kSlots)
        weapons.WeaponSet.Slots.push_back({.WeaponSlotType = type, .Placeholder = rightGrip});
    DressModel(hero.Add<StuffHelper>(), model);

    // What follows needs the HUD of a running scene, which a template must not be tied to.
    if (hero.IsTemplate()) return;
    AddWeaponDisplay(weapons);
    AddKick(hero);
}

}  // namespace sample
