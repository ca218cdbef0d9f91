// Kills in quick succession build a combo, whose effects last a while.

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/render/particle_emitter.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/combos/combo_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/traffic/traffic_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr std::string_view kCivilian = "People/StudentNpc";
const Vec3 kVictimSpot = places::kStart.Ahead(1);
// How near the victim's place a body must lie to be cleared away.
constexpr float kBodyReach = 3;

class Combos : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // No new traffic joins in during the fights. The manager is looked up first because the
        // scene may lack one.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
    }

    /// Punches a frail pedestrian before the hero until it dies.
    void KnockDownOne() {
        // Has to come before the new pedestrian is placed, as the last victim's body may still lie
        // on the same spot.
        ClearTheSpot();
        // Turned by 180 degrees to face the hero, one unit ahead of where the hero starts. The
        // fights therefore rely on the hero keeping its place.
        Object& npc = PoolManager::Instance()->GetFromPool(Resources::Load<Object>(kCivilian), kVictimSpot,
                                                           Quat::Euler(0, 180, 0));
        auto& victim = npc.Get<HumanoidStatusNPC>();
        victim.BaseNPC->NPCAnimator->SetEnabled(false);
        // A single point of health lets a light punch kill, so the kills follow each other fast
        // enough to stay in one combo.
        victim.Health.Set(1);
        KeyDown(Key::F);
        // The key is held until the victim is dead, for at most 3 seconds, so the number of
        // punches does not matter.
        ASSERT_TRUE(WaitUntil([&] { return victim.Dead; }, 3));
        KeyUp(Key::F);
    }

    /// Takes the bodies of earlier victims away from where the next one stands. Left there, the two would be pushed
    /// apart on a near-tie that rounding decides, now towards the hero and now away from its punch.
    static void ClearTheSpot() {
        for (const auto& body : FindAllInScenes<RagdollMark>()) {
            if (Distance(body->Host().Position(), kVictimSpot) < kBodyReach) {
                // The mark may sit on a part of the body, while the pool takes back the whole
                // object, hence the root.
                EXPECT_TRUE(PoolManager::Instance()->ReturnToPool(body->Host().Root()));
            }
        }
    }

    // Looked up on each call, so the damage read is that of the weapon held at that moment.
    static const Weapon& Fists() { return *Hero().WeaponController()->CurrentWeapon(); }
    static Vec2 Speed() { return Hero().Host().Get<AnimationController>().SpeedMults(); }
    /// Those of the hero's child of that name.
    static int Particles(std::string_view child) {
        int count = 0;
        // Sums the live particles of the emitters below the child, so zero means that the whole
        // effect has died out.
        for (const auto& emitter : Hero().Host().FindChild(child)->FindAllInChildren<ParticleEmitter>()) {
            count += emitter->ParticleCount();
        }
        return count;
    }
};

TEST_F(Combos, QuickKillsRaiseTheComboWhoseEffectsLastAWhileAndEnd) {
    EXPECT_TRUE(FindInScenes<ComboManager>()->Host().FindChild("FistCombos"))
        << "the hero's combos have moved under the manager, out of the body that a vehicle puts away";
    // The values before any kill. They serve twice: the effects must raise them, and at the end
    // they must be back.
    const Vec2 speed = Speed();
    const float damage = Fists().Damage;
    const float defence = Hero().Defence.GetValue(DamageType::MeleeHit);
    EXPECT_FALSE(IsShown("ComboPanel"));

    KnockDownOne();
    EXPECT_TRUE(AnyLabelSays("X1 COMBO"));
    KnockDownOne();
    EXPECT_TRUE(AnyLabelSays("X2 COMBO"));
    EXPECT_TRUE(IsShown("ComboTime"));
    // From here on come the effects that two kills are enough for: speed, defence, immunity, extra
    // health, aura and streaks. The stronger fists need a third.
    EXPECT_GT(Speed().x, speed.x);
    EXPECT_GT(Hero().Defence.GetValue(DamageType::MeleeHit), defence);
    EXPECT_TRUE(Hero().RDCollInvul() && Hero().RDExpInvul());
    EXPECT_GT(Hero().Health.Current, Hero().Health.Max) << "the combo's health may pass the maximum";
    EXPECT_TRUE(Hero().Host().FindChild("ComboAura")->IsActive());
    EXPECT_TRUE(Hero().Host().FindChild("LeftStreak")->IsActive() &&
                Hero().Host().FindChild("RightStreak")->IsActive());
    // Equality matters here, because a burst that came one kill too early would already have
    // raised the damage.
    EXPECT_EQ(Fists().Damage, damage) << "from the third kill on";
    EXPECT_EQ(Particles("ComboFists"), 0);
    KnockDownOne();
    EXPECT_TRUE(AnyLabelSays("X3 COMBO"));
    EXPECT_GT(Fists().Damage, damage);
    EXPECT_GT(Particles("ComboFists"), 0) << "the flash and sparks of the damage burst";
    Screenshot("combos-x3");

    ASSERT_TRUE(WaitUntil([] { return !IsShown("ComboPanel"); }, 8)) << "the meter runs out";
    // The effects run on their own time and may outlast the meter, so the panel's disappearance
    // alone does not mean that they are over.
    Wait(6.5f);
    EXPECT_EQ(Speed(), speed);
    EXPECT_FALSE(Hero().Host().FindChild("LeftStreak")->IsActive()) << "the streaks end with the burst";
    EXPECT_EQ(Fists().Damage, damage);
    // Compared with a small tolerance, unlike speed and damage, which must return to exactly their
    // first values.
    EXPECT_FLOAT_EQ(Hero().Defence.GetValue(DamageType::MeleeHit), defence);
    EXPECT_FALSE(Hero().RDCollInvul() || Hero().RDExpInvul()) << "the immunity ends with its effect";
    EXPECT_EQ(Particles("ComboFists"), 0);
    // A kill after the meter has run out must count as the first of a new combo: X1, not X4.
    KnockDownOne();
    EXPECT_TRUE(AnyLabelSays("X1 COMBO"));
}

}  // namespace
}  // namespace test
