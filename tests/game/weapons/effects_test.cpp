#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/areas/damage_over_time_area.h"
#include "game/weapons/areas/dps_meter.h"
#include "game/weapons/areas/effect_area.h"
#include "game/weapons/buffs/base_buff.h"
#include "game/weapons/buffs/visual_effects.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

struct CountingBuff : BaseBuff {
    int Stacks = 0;

    void AddStackEffect() override { ++Stacks; }
    void ClearStacksEffects() override { Stacks = 0; }
};

struct Victim : HitEntity {
    float Taken = 0;

    // Keeps the last owner even when it is null, which lets a test see that nobody was credited.
    void OnHit(DamageType, Ref<HitEntity> owner, float damage, Vec3, Vec3, float) override {
        Taken += damage;
        LastHitOwner = owner;
    }
};

class EffectsTest : public test::EngineTest {
protected:
    static Victim& VictimAt(Vec3 position) {
        auto& victim = Make<Victim>();
        victim.Host().SetPosition(position);
        // Kinematic, so that the victim stays where it is put while the area's overlaps are still
        // noticed.
        victim.Host().Add<engine::Body>().SetKinematic(true);
        victim.Host().Add<engine::SphereCollider>().SetRadius(0.1f);
        return victim;
    }
};

TEST_F(EffectsTest, ARestartedBuffStacksAndRunsOnWithItsVisualEffect) {
    // One run lasts 5 seconds. Restarted at 4, a plain buff ends at 4 + 5 = 9, while a stackable
    // one adds up all three starts to 15.
    for (const auto& [stackable, end] : {std::pair{false, 9.0f}, {true, 15.0f}}) {
        auto& glow = Make<BaseObjectsVFX>();
        glow.FxObjects = {Object::Create()};
        auto& buff = Make<CountingBuff>();
        buff.MaxStacks = 2;
        buff.StackableDuration = stackable;
        buff.VFX = glow;
        RunFrames();

        buff.StartEffect();
        RunSeconds(4);
        buff.StartEffect();
        buff.StartEffect();
        // Stops 0.1 seconds short of the end; the 0.2 that follow step over it.
        RunSeconds(end - 4.1f);
        EXPECT_EQ(buff.Stacks, 2);
        EXPECT_TRUE(glow.FxObjects[0]->IsActive());
        RunSeconds(0.2f);
        EXPECT_EQ(buff.Stacks, 0);
        EXPECT_FALSE(glow.FxObjects[0]->IsActive());
    }
}

TEST_F(EffectsTest, AGrowingAreaHurtsWhatIsInsideUntilItEnds) {
    Victim& inside = VictimAt({0.5f, 0, 0});
    Victim& reached = VictimAt({3, 0, 0});
    Victim& outside = VictimAt({5, 0, 0});
    Victim& pooled = VictimAt({});
    Object& fire = Make<engine::SphereCollider>().Host();
    fire.SetActive(false);
    auto& area = fire.Add<DamageOverTimeArea>();
    area.EffectDuration = 4.5f;
    area.AffectedLayers = LayerMask::All();
    // The radius reaches the victim at 3 after (3 - 1) / 1.2, about 1.7 seconds, and stops at 4,
    // short of the one at 5. That fits hits of 100 a second: four on the inner victim within 4.5
    // seconds, three on the reached one.
    area.Radius = {.MinRadius = 1, .MaxRadius = 4, .GrowPerSecond = 1.2f};
    fire.SetActive(true);
    area.Activate(outside);

    // Switched off inside the area and back on 50 away, this victim must not be hurt as if it
    // still stood there.
    pooled.Host().SetActive(false);
    RunSeconds(1.5f);
    pooled.Host().SetPosition({50, 0, 0});
    pooled.Host().SetActive(true);
    RunSeconds(6);
    EXPECT_EQ(inside.Taken, 400);
    EXPECT_EQ(inside.LastHitOwner, outside);
    EXPECT_EQ(reached.Taken, 300);
    EXPECT_EQ(outside.Taken, 0);
    EXPECT_EQ(pooled.Taken, 0);
}

TEST_F(EffectsTest, TheMeterLogsEachWindowsDamage) {
    auto& meter = Make<DPSMeter>();
    for (const float damage : {15.0f, 20.0f}) meter.OnHit(DamageType::Bullet, {}, damage, {}, {}, 0);
    RunSeconds(10.2f);
    // 35 damage over a window of 10 seconds makes 3.5 a second. A window without hits logs
    // nothing.
    EXPECT_TRUE(log_.Contains("Total damage: 35 DPS: 3.5"));
    RunSeconds(10.2f);
    EXPECT_FALSE(log_.Contains("Total damage: 0"));
}

TEST_F(EffectsTest, AnAreaWithoutADurationIsActiveWhileItIsEnabled) {
    // A tiny or negative duration counts as none, just as 0 does.
    for (const float duration : {0.0f, 0.0001f, -1.0f}) {
        Object& zone = Make<engine::SphereCollider>().Host();
        zone.SetActive(false);
        auto& area = zone.Add<EffectArea>();
        area.EffectDuration = duration;
        zone.SetActive(true);
        RunSeconds(2);
        EXPECT_TRUE(area.IsActive()) << duration;
        zone.SetActive(false);
        EXPECT_FALSE(area.IsActive()) << duration;
    }
}

// A fire that goes back to its pool while it still burns must burn its whole time for its next user, and credit and
// spare only whom that user names.
TEST_F(EffectsTest, AnAreaTakenAgainFromItsPoolStartsAfresh) {
    auto& pools = Make<PoolManager>();
    Victim& first = VictimAt({20, 0, 0});
    Victim& burnt = VictimAt({-0.5f, 0, 0});
    Object& design = Make<engine::SphereCollider>("Fire").Host();
    design.SetActive(false);
    auto& fire = design.Add<DamageOverTimeArea>();
    fire.EffectDuration = 3;
    fire.AffectedLayers = LayerMask::All();
    fire.Radius = {.MinRadius = 1, .MaxRadius = 1};

    auto& lastUse = *pools.GetFromPool<DamageOverTimeArea>(design.Find<DamageOverTimeArea>(), {});
    lastUse.SetIgnorable(std::vector{Ref<HitEntity>(burnt)});
    lastUse.Activate(first);
    RunSeconds(1.2f);
    pools.ReturnToPool(lastUse);
    const float burntBefore = burnt.Taken;

    auto& nextUse = *pools.GetFromPool<DamageOverTimeArea>(design.Find<DamageOverTimeArea>(), {});
    // The checks below mean nothing unless the pool hands out the very same object.
    ASSERT_EQ(&nextUse, &lastUse);
    nextUse.Activate();
    // Counted from the first use this would be 1.2 + 2.5 = 3.7 seconds, past the duration of 3;
    // counted afresh the fire still burns.
    RunSeconds(2.5f);
    EXPECT_TRUE(nextUse.IsActive()) << "it kept the last use's clock";
    EXPECT_GT(burnt.Taken, burntBefore) << "it spared whom the last user spared";
    EXPECT_EQ(burnt.LastHitOwner, nullptr) << "it credited the last user";
    pools.ReturnToPool(nextUse);
}

}  // namespace
}  // namespace game
