/*
 * Sets off a pooled explosion near a victim and checks the damage by distance, and that an
 * instance keeps the figures it was last given. The long form of Init stores damage, range and
 * force and explodes at once; the short form reuses what is stored.
 */
#include "game/npc/explosions/explosion.h"

#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/explosions/explosion_sfx.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Adds up the damage instead of losing health, so repeated blasts can be measured on one victim.
struct Victim : HitEntity {
    float Taken = 0;

    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) override { Taken += damage; }
};

class Blast : public test::EngineTest {
protected:
    Blast() {
        Make<ExplosionSFX>();
        Make<PointSoundManager>().AudioClips = {{.type = TypeOfSound::Explosion}};  // heard, without a clip
        Object& blast = Object::Create("Blast");
        auto& explosion = blast.Add<Explosion>();
        explosion.AffectedLayerMask = LayerMask::All();
        // The template's figures differ from those the test passes: with them the victim would
        // take 100 * (1 - 4.9 / 10) = 51, so a fallback to them would show.
        explosion.MaxDamage = 100;
        explosion.ExplosionRange = 10;
        engine::Resources::Publish("Blast", blast);
        template_ = blast;

        victim_.Host().SetPosition({5, 0, 0});
        victim_.Host().Add<engine::Body>().SetKinematic(true);
        victim_.Host().Add<engine::SphereCollider>().SetRadius(0.1f);
    }

    Explosion& Take() { return *pools_.GetFromPool<Explosion>(template_); }

    PoolManager& pools_ = Make<PoolManager>();
    Ref<Object> template_;
    Victim& victim_ = Make<Victim>();
};

// Some callers give an instance its figures once and then set it off again with the short form, relying on them.
TEST_F(Blast, ShortFormUseAfterALongFormOneGoesOffWithTheFiguresGivenThere) {
    Explosion& first = Take();
    first.Init({}, 40, 7, 500);
    // Damage falls in a straight line to zero at the range: 1 - 4.9 / 7 = 0.3, so the blast deals
    // 40 * 0.3 = 12 and both together 24.
    const float share = 1 - 4.9f / 7;  // the victim's nearest point is 4.9 m away
    EXPECT_NEAR(victim_.Taken, 40 * share, 0.1f);

    Explosion& second = Take();
    // The rest means something only if the pool hands out the same instance again, hence the
    // assertion.
    ASSERT_EQ(&second, &first);
    second.Init({});
    EXPECT_NEAR(victim_.Taken, 2 * 40 * share, 0.1f);
    EXPECT_EQ(second.MaxDamage, 40);
    EXPECT_EQ(second.ExplosionRange, 7);
    EXPECT_EQ(second.MaxForce, 500);
}

}  // namespace
}  // namespace game
