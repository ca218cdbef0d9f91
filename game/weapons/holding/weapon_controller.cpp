/*
 * Turns recorded attack requests into attacks by the weapon in hand, and that weapon's callbacks
 * into sound, flash, kick, damage and ammunition text. Initialization comes first, since it finds
 * the owner and the hero that the other methods rely on. An Attack overload stores a request, and
 * AttackWithWeapon or MeleeWeaponAttack later passes the attack on to currentWeapon. The weapon
 * then reports back through the callbacks that InitWeapon gave it. Wield changes the weapon in
 * hand by way of DeInitWeapon and InitWeapon.
 */
#include "game/weapons/holding/weapon_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/actors/body/hero.h"
#include "game/actors/body/human.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/fire_kick.h"
#include "game/core/globals/sound_controllers.h"
#include "game/events/game_screen.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

// UpdatePlayerStats looks for the melee weapon in this slot alone, so one held in another slot
// does not get the hero's attack speed from it.
constexpr int kMeleeSlot = 1;

}  // namespace

ENGINE_TYPE(WeaponController);

void WeaponController::Describe(Description<WeaponController>& type) {
    type.Field("AudioSource", &WeaponController::AudioSource)
        .Field("AmmoText", &WeaponController::AmmoText)
        .Field("WeaponImage", &WeaponController::WeaponImage)
        .Field("Weapons", &WeaponController::Weapons)
        .Field("WeaponSet", &WeaponController::WeaponSet)
        .Method("ChooseSlot", &WeaponController::ChooseSlot)
        .Method("ActivateFists", &WeaponController::ActivateFists)
        .Method("SwitchWeapon", &WeaponController::SwitchWeapon);
}

void WeaponController::Initialization() {
    Owner = Host().Find<HitEntity>();
    hero = Host().Find<IHero>();
    if (!Owner) Log::Error("Can't find owner!");
    if (hero && !AmmoText) Log::Error("AmmoText is not set");

    // The hero has to be found before this, because taking a weapon in hand may write the
    // ammunition text, which is done only for a hero. With a locked set the present weapon stays.
    ActivateFists();
    // Drops a request left from before, so that it cannot be carried out after a second call.
    attackTargetParameters.AttackMethod = AttackMethod::None;
    if (const auto sound = Host().Find<BaseSoundController>()) sound->IsInGameSound = true;
    if (const auto hud = GameScreen::instance) hud->MenuLeaving().AddOnce(this, &WeaponController::OnExitToMenu);
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    // Other controllers, such as that of a model swapped in later, leave their weapon as it is.
    if (IHeroManager::Instance()->DefaultHeroWeapons() == this) Deinitialization();
}

void WeaponController::UpdatePlayerStats() {
    if (!hero || hero->Body().IsTransformer) return;
    // Stored before the slot is looked at, so InflictDamageEvent has the new multiplier even when
    // slot 1 is missing or empty. Without a hero, or for a transformer, the earlier value stays,
    // which is 1 at first.
    meleeWeaponDamageMultipler = hero->Stat(StatsList::MeleeWeaponDamage);
    if (!engine::IsValidIndex(WeaponSet.Slots, kMeleeSlot)) return;
    if (const auto melee = WeaponSet.Slots[kMeleeSlot].WeaponInstance.As<MeleeWeapon>()) melee->UpdateStats(*hero);
}

void WeaponController::HideWeapon() const {
    // Only the object is switched off. The weapon stays current and keeps its callbacks, so
    // ShowWeapon has no need of InitWeapon.
    if (currentWeapon) currentWeapon->Host().SetActive(false);
}

void WeaponController::ShowWeapon() const {
    if (currentWeapon) currentWeapon->Host().SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() const {
    if (const auto gun = currentWeapon.As<RangedWeapon>(); gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void WeaponController::UpdateAmmoText() const {
    if (const auto gun = currentWeapon.As<RangedWeapon>()) UpdateAmmoText(*gun);
}

void WeaponController::UpdateAmmoText(const RangedWeapon& rangedWeapon) const {
    if (hero && AmmoText) AmmoText->Text = rangedWeapon.AmmoCountText();
}

void WeaponController::Attack() {
    // The whole struct is replaced, so no victim or direction of an earlier request lingers. With
    // an empty hand the new request is dropped and the earlier one stays.
    if (currentWeapon) attackTargetParameters = {.AttackMethod = AttackMethod::Attack};
}

void WeaponController::Attack(Ref<HitEntity> entity) {
    if (currentWeapon) attackTargetParameters = {.AttackMethod = AttackMethod::AttackEntity, .Victim = entity};
}

void WeaponController::Attack(Vec3 direction) {
    if (currentWeapon)
        attackTargetParameters = {.AttackMethod = AttackMethod::AttackByDirection, .Direction = direction};
}

// The request is not cleared here, so each further call repeats it until another Attack replaces
// it or Initialization resets it. Owner must have been found by then.
void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return currentWeapon->Attack(*Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(*Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return currentWeapon->Attack(*Owner, attackTargetParameters.Victim);
        // Reached when nothing has been requested since Initialization; no attack is made.
        case AttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) const {
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

// The old weapon is put away before the new one is prepared. The order matters when both are the
// same weapon: the other way round, DeInitWeapon would switch off what had just been made ready. A
// null weapon leaves the hand empty, with the ammunition text off and the old picture still in
// WeaponImage.
void WeaponController::Wield(Ref<Weapon> weapon) {
    DeInitWeapon(std::exchange(currentWeapon, nullptr));
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->Sprite = currentWeapon->image;
    currentWeapon->Host().SetActive(true);
    currentWeapon->Init();
    currentWeapon->PerformAttackEvent = {this, &WeaponController::PerformAttackEvent};
    currentWeapon->InflictDamageEvent = {this, &WeaponController::InflictDamageEvent};

    const auto gun = currentWeapon.As<RangedWeapon>();
    // A gun with an EnergyCost other than 0 is treated like a melee weapon here: the label is
    // switched off and the ammunition and recharge callbacks are not set.
    const bool countsRounds = gun && gun->EnergyCost == 0;
    if (AmmoText) AmmoText->SetEnabled(countsRounds);
    if (!countsRounds) return;
    gun->AmmoChangedEvent = {this, &WeaponController::AmmoChanged};
    gun->RechargeStartedEvent = {this, &WeaponController::RechargeStarted};
    UpdateAmmoText(*gun);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) const {
    if (!weapon) return;
    // These are emptied before DeInit, so that nothing it sets off can reach this controller
    // through them.
    weapon->PerformAttackEvent = {};
    weapon->InflictDamageEvent = {};
    weapon->DeInit();
    weapon->Host().SetActive(false);
    if (AmmoText) AmmoText->SetEnabled(false);
}

void WeaponController::PerformAttackEvent(Weapon& weapon) const {
    weapon.PlayAttackSound(AudioSource);
    if (const auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) {
        gun->MakeShotFlash();
        MakeShotFireKick(gun->FireKickPower);
    }
}

void WeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                          Vec3 hitVector, float defenceReduction) const {
    // Only a hero's melee weapon is scaled. With a Damage of 20 and a multiplier of 1.5 the victim
    // takes 30, while a gun of the same Damage, or a holder without a hero, deals 20.
    const float multiplier = hero && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim.OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::AmmoChanged(Weapon& weapon) const {
    // InitWeapon gives this callback to guns alone, so the cast holds; on another weapon it would
    // throw std::bad_cast.
    UpdateAmmoText(dynamic_cast<RangedWeapon&>(weapon));
}

void WeaponController::RechargeStarted(Weapon& weapon) const {
    dynamic_cast<RangedWeapon&>(weapon).PlayRechargeSound(AudioSource);
}

void WeaponController::MakeShotFireKick(float kickPower) const {
    // Shots by a character that is not a hero make no kick.
    if (!hero) return;
    const Ref<FireKick> kick = EffectManager::Instance()->Create<FireKick>();
    kick->KickAngle = kickPower;
    kick->Play();
}

}  // namespace game
