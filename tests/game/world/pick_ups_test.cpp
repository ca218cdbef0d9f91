/*
 * Tests how dropped pick-ups are limited in number, returned to their pool and respawned. The
 * Drops fixture makes the pool, the manager and a Token prefab; the tests place copies through the
 * manager or a respawn point, then count those lying in the scene.
 */
#include "engine/scene/scene.h"
#include "game/core/pools/pool_manager.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/respawn/object_respawner.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

/// A kind without an effect, which needs no player.
class Token : public PickUp {
    void ApplyEffect() override {}
};

ENGINE_TYPE(Token);

class Drops : public test::EngineTest {
protected:
    // An inactive prefab is not among what Lying() finds, so the counts cover placed copies alone.
    Drops() { prefab_.Host().SetActive(false); }

    static std::vector<Ref<Token>> Lying() { return engine::FindAllInScenes<Token>(); }

    // Gives back the message of the engine::Error that the placement throws, or an empty string if
    // it throws nothing.
    static std::string FailureOf(const std::function<void()>& placement) {
        try {
            placement();
        } catch (const engine::Error& error) {
            return error.what();
        }
        return {};
    }

    PoolManager& pools_ = Make<PoolManager>();
    PickUpManager& manager_ = Make<PickUpManager>();
    Token& prefab_ = Make<Token>("Token");
};

TEST_F(Drops, TheOldestGoesWhenTooManyLieAbout) {
    // The bound is inclusive, so one more than the limit is placed; the first, at x = 0, has to be
    // the one that goes.
    for (float x = 0; x <= PickUpManager::MaxPlacedPickups; ++x) manager_.PlacePickupPrefab(prefab_, {x, 0, 0});
    ASSERT_EQ(Lying().size(), PickUpManager::MaxPlacedPickups);
    for (const auto& drop : Lying()) EXPECT_GT(drop->Host().Position().x, 0);
}

TEST_F(Drops, OneThatWentBackToItsPoolNoLongerCounts) {
    manager_.PlacePickupPrefab(prefab_, {});
    Lying().front()->ReturnPickup();
    EXPECT_EQ(manager_.DropCount(), 0u);
    for (size_t i = 0; i < PickUpManager::MaxPlacedPickups; ++i) manager_.PlacePickupPrefab(prefab_, {});
    EXPECT_EQ(Lying().size(), PickUpManager::MaxPlacedPickups);
}

TEST_F(Drops, AKindWithoutATemplateIsAnError) {
    auto& pack = Make<HealthPickup>("Pack");
    pack.HealthPackType = PickUpManager::HealthPackType::Medium;
    manager_.Pickups = {pack.Host()};
    EXPECT_EQ(FailureOf([&] { manager_.GenerateHealthPackOnPoint({}, pack.HealthPackType); }), "");
    // The message is compared whole, so it must match the manager's text letter for letter.
    EXPECT_EQ(FailureOf([&] { manager_.GenerateHealthPackOnPoint({}, PickUpManager::HealthPackType::Large); }),
              "Pickup for Helathpack type of Large not assigned!");
    EXPECT_EQ(FailureOf([&] { manager_.GenerateBulletsOnPoint({}, AmmoTypes::cal12); }),
              "Pickup bullets for weapon cal12 not assigned!");
}

TEST_F(Drops, ARespawnPointWaitsOnlyAfterATake) {
    auto& point = Make<ObjectRespawner>();
    point.ObjectPrefab = prefab_.Host();
    point.ObjectType = RespawnedObjectType::Pickup;
    point.RespawnTime = 2;
    const auto revisit = [&] {
        point.Host().SetActive(false);
        point.Host().SetActive(true);
        return Lying().size();
    };

    ASSERT_EQ(revisit(), 1u);
    Lying().front()->TakePickUp();
    RunSeconds(1);
    EXPECT_EQ(revisit(), 0u);
    // With the second before, 2.1 s have passed since the take, more than the respawn time of 2 s.
    // The visits below return the token instead of taking it, which starts no wait.
    RunSeconds(1.1f);
    for (int visit = 0; visit < 4; ++visit) {
        ASSERT_EQ(revisit(), 1u) << "it only left the active sectors";
        Lying().front()->ReturnPickup();
    }
}

}  // namespace
}  // namespace game
