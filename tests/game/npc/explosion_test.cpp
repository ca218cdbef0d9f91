#include "game/npc/explosions/explosion.h"

#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/damage/hit_entity.h"
#include "game/player/effects/explosion_sfx.h"
#include "game/world/sound/point_sound_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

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

TEST_F(Blast, FiguresGivenForOneBlastLeaveTheTemplatesToTheNext) {
    Explosion& first = Take();
    first.Init({}, 40, 10);
    EXPECT_NEAR(victim_.Taken, 40 * 0.51f, 0.1f);

    Explosion& second = Take();
    EXPECT_EQ(&second, &first);
    second.Init({});
    EXPECT_NEAR(victim_.Taken, 40 * 0.51f + 100 * 0.51f, 0.1f);
    EXPECT_EQ(second.MaxDamage, 100);
}

}  // namespace
}  // namespace game
