/*
 * Turns combo info into buffs or instant rewards. The timed effects compute a bonus from
 * currStacks in AddStackEffect and undo it in ClearStacksEffects. They remember either the
 * original value or their own contribution, so repeated stacks do not compound and a repeated
 * clear changes nothing. The experience and health bonuses override the start itself and apply at
 * once.
 */
#include "game/player/combos/combo_effects.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/player/combos/special_weapon_combo_controller.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/stats/level_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/weapons/melee/melee_weapon.h"

namespace game {
namespace {

// Null when there is no interactions manager, so callers must check the result.
Ref<Player> CurrentPlayer() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : nullptr;
}

}  // namespace

ENGINE_TYPE(BaseComboEffect);
ENGINE_TYPE(EnrageCombo);
ENGINE_TYPE(DamageBurstCombo);
ENGINE_TYPE(DefenceBurstCombo);
ENGINE_TYPE(SpeedBurstCombo);
ENGINE_TYPE(ImuneToFallCombo);
ENGINE_TYPE(ExperienceBurstCombo);
ENGINE_TYPE(HPRegenCombo);

void BaseComboEffect::Describe(Description<BaseComboEffect>& type) {
    type.Extends<BaseBuff>()
        .Field("DebugLog", &BaseComboEffect::DebugLog)
        .Field("MultAsStackCount", &BaseComboEffect::MultAsStackCount)
        .Field("IsFinisher", &BaseComboEffect::IsFinisher);
}

void BaseComboEffect::StartEffect(const ComboManager::ComboInfo& info) {
    // Has to precede the start, which works from currStacks. A multiplier of 3 goes in as 3 stacks
    // and the start raises it to 4.
    if (MultAsStackCount) currStacks = info.ComboMultiplier;
    StartEffect();
}

void EnrageCombo::Describe(Description<EnrageCombo>& type) {
    type.Extends<BaseComboEffect>();
}

// Damage

void DamageBurstCombo::Describe(Description<DamageBurstCombo>& type) {
    type.Extends<BaseComboEffect>().Field("DamagePercentPerStack", &DamageBurstCombo::DamagePercentPerStack);
}

void DamageBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    if (const Ref<SpecialWeaponComboController> controller = Host().Find<SpecialWeaponComboController>()) {
        linkedWeapon = controller->LinkedWeapon;
    }
    // This reading is the base for each boost and the value put back at the end, so it must be
    // taken before the first stack is applied.
    if (linkedWeapon) originalDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::AddStackEffect() {
    boosted = true;
    // Computed from the original damage, not the current one. With 20 damage, 10 percent per stack
    // and 3 stacks the result is 26, however many times stacks were added before.
    SetDamage(originalDamage + originalDamage * DamagePercentPerStack * static_cast<float>(currStacks) / 100);
}

void DamageBurstCombo::ClearStacksEffects() {
    if (std::exchange(boosted, false)) SetDamage(originalDamage);
}

void DamageBurstCombo::SetDamage(float damage) const {
    if (!linkedWeapon) return;
    // A melee weapon takes the value through its own setter; for other weapons the field is
    // written directly.
    if (const auto melee = linkedWeapon.As<MeleeWeapon>()) {
        melee->SetDamage(damage);
    } else {
        linkedWeapon->Damage = damage;
    }
}

// Defence

void DefenceBurstCombo::Describe(Description<DefenceBurstCombo>& type) {
    type.Extends<BaseComboEffect>().Field("DefencePerStack", &DefenceBurstCombo::DefencePerStack);
}

void DefenceBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    player = CurrentPlayer();
}

void DefenceBurstCombo::AddStackEffect() {
    if (!player) return;
    const game::Defence bonus = DefencePerStack * static_cast<float>(currStacks);
    // Swaps the old bonus for the new one. With a defence of 10 and 2 per stack, one stack gives
    // 10 - 0 + 2 = 12, and two stacks give 12 - 2 + 4 = 14.
    player->Defence = player->Defence - applied + bonus;
    applied = bonus;
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (player) player->Defence = player->Defence - applied;
    // Zeroed so that a second clear, or one without a start, takes nothing off.
    applied = {};
}

// Speed

void SpeedBurstCombo::Describe(Description<SpeedBurstCombo>& type) {
    type.Extends<BaseComboEffect>().Field("SpeedPercentPerStack", &SpeedBurstCombo::SpeedPercentPerStack);
}

void SpeedBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    const Ref<Player> player = CurrentPlayer();
    animationController = player ? player->Host().Find<AnimationController>() : nullptr;
    if (!animationController) return;
    // All three speeds are captured before any boost; Apply multiplies these copies and not the
    // live values.
    originalSpeedMults = animationController->SpeedMults();
    originalAirSpeed = animationController->airSpeed;
    originalClimbeSpeed = animationController->ClimbingSpeed;
}

void SpeedBurstCombo::AddStackEffect() {
    boosted = true;
    // 3 stacks at 10 percent give a factor of 1.3.
    Apply(1 + static_cast<float>(currStacks) * SpeedPercentPerStack / 100);
}

void SpeedBurstCombo::ClearStacksEffects() {
    // A factor of 1 writes the captured speeds back.
    if (std::exchange(boosted, false)) Apply(1);
}

void SpeedBurstCombo::Apply(float factor) const {
    if (!animationController) return;
    animationController->SetSpeedMults(originalSpeedMults * factor);
    animationController->airSpeed = originalAirSpeed * factor;
    animationController->ClimbingSpeed = originalClimbeSpeed * factor;
}

// Immunity

void ImuneToFallCombo::Describe(Description<ImuneToFallCombo>& type) {
    type.Extends<BaseComboEffect>()
        .Field("CollisionInvul", &ImuneToFallCombo::CollisionInvul)
        .Field("ExplosionInvul", &ImuneToFallCombo::ExplosionInvul);
}

void ImuneToFallCombo::OnStart() {
    BaseComboEffect::OnStart();
    player = CurrentPlayer();
}

void ImuneToFallCombo::AddStackEffect() {
    if (!player) return;
    // The flag lets this effect take the immunity once, however many stacks are added, so that the
    // single release in ClearStacksEffects matches it.
    if (CollisionInvul && !std::exchange(holdsCollision, true)) player->SetRDCollInvul(true);
    if (ExplosionInvul && !std::exchange(holdsExplosion, true)) player->SetRDExpInvul(true);
}

void ImuneToFallCombo::ClearStacksEffects() {
    if (!player) return;
    // Releases just what this effect took, so clearing without a start leaves other holders'
    // immunity alone.
    if (std::exchange(holdsCollision, false)) player->SetRDCollInvul(false);
    if (std::exchange(holdsExplosion, false)) player->SetRDExpInvul(false);
}

// Bonuses

void ExperienceBurstCombo::Describe(Description<ExperienceBurstCombo>& type) {
    type.Extends<BaseComboEffect>()
        .Field("PerKillExpMult", &ExperienceBurstCombo::PerKillExpMult)
        .Field("MaxAdditionalExpMult", &ExperienceBurstCombo::MaxAdditionalExpMult);
}

int ExperienceBurstCombo::Bonus(float perKill, float most, int multiplier, float victimExperience) {
    // The cap applies to the share, before the victim's value, and the cast drops the fraction. At
    // 0.05 per kill and a cap of 1, multiplier 5 on a victim worth 50 gives 12.5, so 12;
    // multiplier 30 would be 1.5 and is capped to 1, giving 50.
    return static_cast<int>(std::min(perKill * static_cast<float>(multiplier), most) * victimExperience);
}

// Does not go on to the buff's own start, so currStacks plays no part here. Without a victim or a
// level manager nothing is awarded.
void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& info) {
    const Ref<LevelManager> levels = LevelManager::instance;
    if (!info.LastVictim || !levels) return;
    const int bonus =
        Bonus(PerKillExpMult, MaxAdditionalExpMult, info.ComboMultiplier, info.LastVictim->ExperienceForAKill);
    levels->AddExperience(bonus, false);
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("Combo experience +{}", bonus);
}

void HPRegenCombo::Describe(Description<HPRegenCombo>& type) {
    type.Extends<BaseComboEffect>()
        .Field("PerKillHPRegen", &HPRegenCombo::PerKillHPRegen)
        .Field("MaxAdditionalHPRegen", &HPRegenCombo::MaxAdditionalHPRegen);
}

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& info) {
    const Ref<Player> player = CurrentPlayer();
    if (!player) return;
    // A share of maximum health, not of current health. At 0.05 per kill, multiplier 4 gives 0.2,
    // or 40 points of 200; the cap of 0.5 is reached at multiplier 10.
    const float share = std::min(PerKillHPRegen * static_cast<float>(info.ComboMultiplier), MaxAdditionalHPRegen);
    player->Health.Current += share * player->Health.Max;
    if (DebugLog) Log::Info("Combo health +{}", share * player->Health.Max);
}

}  // namespace game
