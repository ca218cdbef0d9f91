/*
 * Sets up the kill combos in two halves: a manager on an object of its own, tied to the meter on
 * the HUD, and a set of effects on a child of the hero. Each helper builds particles or trails on
 * the hero but puts the VFX component that refers to them on the effects object. AddCombos then
 * lists the effects by threshold in the controller. The hero must already carry a WeaponController
 * with at least one slot.
 */
#include "sample/hero/combos.h"

#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/player/combos/combo_effects.h"
#include "game/player/combos/combo_manager.h"
#include "game/player/combos/special_weapon_combo_controller.h"
#include "game/weapons/buffs/visual_effects.h"
#include "game/weapons/holding/weapon_controller.h"
#include "sample/kit/effects.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

constexpr float kEffectSeconds = 6;
constexpr float kSpeedPercent = 15;
constexpr float kDamagePercent = 25;
// Six effects are listed under this threshold; the damage burst waits for the next one.
constexpr int kFirstThreshold = 2;
constexpr int kDamageThreshold = 3;
constexpr float kDefencePerStack = 0.1f;
/// Below the HUD's top bar, which the task, the daily reward or the side jobs take.
constexpr float kMeterTop = -186;

void AddMeter(ComboManager& manager) {
    Object& panel =
        ui::AddImage(ui::Sheet(ui::HudSheet::Displays), "ComboPanel", ui::Pinned(ui::kTop, {0, kMeterTop}, {520, 110}),
                     ui::SpriteOf(ui::Plate::Rounded), ui::kGlass)
            .Host();
    manager.ComboPanel = panel;
    manager.ComboMeterText = ui::AddLabel(panel, "ComboText", ui::Centred(ui::kTop, {0, -32}, {500, 50}), "",
                                          {.Size = 38, .Tint = ui::kAccent, .Shadow = true});
    Slider& time = ui::AddSlider(panel, "ComboTime", ui::Centred(ui::kBottom, {0, 26}, {440, 40}));
    // The slider only shows the time left, so its image lets pointers through and a finger cannot
    // drag it.
    time.Host().Get<Image>().StopsPointers = false;
    manager.ComboMeterSlider = time;
}

/// A glow round the hero while the combo rages.
BaseObjectsVFX& AddRage(Object& effects, Object& hero) {
    Object& aura = hero.CreateChild("ComboAura", {0, 1, 0});
    ParticleEmitter& glints = effects::AddSparks(aura, 1);
    glints.Loops = true;
    // No burst but 50 glints a second: an even glow instead of a single puff.
    glints.Burst = 0;
    glints.Rate = 50;
    glints.Radius = 0.8f;
    glints.Spread = 180;
    glints.StartColor = palette::kOrange;
    // Inactive from the start, so that nothing glows before a combo. The whole object goes into
    // FxObjects, not its emitter.
    aura.SetActive(false);
    auto& vfx = effects.Add<BaseObjectsVFX>();
    vfx.FxObjects = {aura};
    return vfx;
}

/// Streaks behind the hero's heels, and a puff of glints as the burst begins.
TrailedComboVFX& AddSpeedStreaks(Object& effects, Object& hero) {
    constexpr float kHeelHeight = 0.12f;  ///< metres
    constexpr float kHeelApart = 0.12f;   ///< metres from the middle
    auto& vfx = effects.Add<TrailedComboVFX>();
    // Side -1 puts LeftStreak at x = -0.12, and side 1 puts RightStreak at x = 0.12.
    for (const float side : {-1.0f, 1.0f}) {
        Object& heel = hero.CreateChild(side < 0 ? "LeftStreak" : "RightStreak", {side * kHeelApart, kHeelHeight, 0});
        auto& trail = heel.Add<TrailRenderer>();
        trail.Lifetime = 0.35f;
        trail.StartWidth = 0.14f;
        trail.StartColor = palette::kCyan.WithAlpha(0.8f);
        // The same cyan at zero alpha, so the streak fades out without changing its hue.
        trail.EndColor = palette::kCyan.WithAlpha(0);
        heel.SetActive(false);
        vfx.Trails.push_back(trail);
    }
    ParticleEmitter& puff = effects::AddSparks(hero.CreateChild("SpeedPuff", {0, 0.3f, 0}), 0.8f);
    puff.Burst = 0;
    puff.StartColor = palette::kCyan;
    vfx.OneshotParticles = {puff};
    return vfx;
}

/// A flash at the fists as the damage burst starts, and sparks round them while it lasts.
BaseComboVFX& AddFistsGlow(Object& effects, Object& hero) {
    Object& fists = hero.CreateChild("ComboFists", {0, 1.1f, 0.4f});
    ParticleEmitter& sparks = effects::AddSparks(fists, 0.5f);
    // The fists object stays active, unlike the aura, so both of its emitters must be kept from
    // playing as soon as the hero appears.
    sparks.PlaysOnEnable = false;
    sparks.Loops = true;
    sparks.Burst = 0;
    sparks.Rate = 25;
    sparks.StartColor = palette::kRed;
    ParticleEmitter& flash = effects::AddFlash(fists, 1.5f, palette::kOrange);
    flash.PlaysOnEnable = false;
    flash.Lifetime = {0.4f, 0.5f};
    auto& vfx = effects.Add<BaseComboVFX>();
    vfx.ParticleEffects = {sparks};
    vfx.OneshotParticles = {flash};
    return vfx;
}

// Gives an effect the common duration. The experience and health effects are added without it in
// AddCombos, and so keep the duration they come with.
template <class Effect>
Effect& AddEffect(Object& effects) {
    auto& effect = effects.Add<Effect>();
    effect.EffectDuration = kEffectSeconds;
    return effect;
}

}  // namespace

void AddCombos(Object& hero) {
    Object& root = Object::Create("Combos");
    auto& manager = root.Add<ComboManager>();
    AddMeter(manager);

    // Authored with the hero, whose fists and looks they use, and taken under the manager as play starts, so that
    // they run on while the hero's body is put away in a vehicle.
    Object& effects = hero.CreateChild("FistCombos");
    effects.Add<CombosPlaceholder>();
    auto& controller = effects.Add<SpecialWeaponComboController>();
    // The first slot is taken to hold the fists. The list of slots must not be empty, since
    // front() has no defined result then, so the hero has to be armed before this call.
    controller.LinkedWeapon = hero.Get<WeaponController>().WeaponSet.Slots.front().WeaponInstance;

    auto& rage = AddEffect<EnrageCombo>(effects);
    rage.VFX = AddRage(effects, hero);
    auto& speed = AddEffect<SpeedBurstCombo>(effects);
    speed.SpeedPercentPerStack = kSpeedPercent;
    // Three stacks of 15 percent come to 45; the damage burst below has four of 25, which come to
    // 100.
    speed.MaxStacks = 3;
    speed.VFX = AddSpeedStreaks(effects, hero);
    auto& defence = AddEffect<DefenceBurstCombo>(effects);
    // Only these two kinds of damage are given a value; the others stay as they were.
    for (const DamageType kind : {DamageType::MeleeHit, DamageType::Bullet}) {
        defence.DefencePerStack.SetValue(kind, kDefencePerStack);
    }
    auto& immune = AddEffect<ImuneToFallCombo>(effects);
    immune.CollisionInvul = immune.ExplosionInvul = true;
    auto& damage = AddEffect<DamageBurstCombo>(effects);
    damage.DamagePercentPerStack = kDamagePercent;
    damage.MaxStacks = 4;
    damage.VFX = AddFistsGlow(effects, hero);
    auto& experience = effects.Add<ExperienceBurstCombo>();
    auto& health = effects.Add<HPRegenCombo>();

    // The lists refer to the components made above, so the effects must exist by now. A new effect
    // does nothing through this controller until it is listed here under a threshold.
    controller.comboEffectTriggers = {
        {kFirstThreshold, {rage, speed, defence, immune, experience, health}},
        {kDamageThreshold, {damage}},
    };
}

}  // namespace sample
