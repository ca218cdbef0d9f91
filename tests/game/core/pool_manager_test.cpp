/*
 * Checks object pools, event channels, the main thread queue and singletons. A pool is keyed by
 * its template: taking an instance places it and calls Init, and returning it runs the callbacks
 * of that use, then DeInit, and leaves it vacant for the next taker. The Crate component writes
 * these steps into a string, so one comparison shows both their order and their number.
 */
#include "game/core/pools/pool_manager.h"

#include "engine/content/resources.h"
#include "game/core/bases/singleton_component.h"
#include "game/core/channels/game_event.h"
#include "game/core/ticking/main_thread_executer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// A plus or minus is written when the host is active in Init and inactive in DeInit; a question
// mark means that the pool called in the wrong state.
struct Crate : Component, IInitable {
    std::string History;

    void Init() override { History += Host().IsActive() ? "+" : "?"; }
    void DeInit() override { History += Host().IsActive() ? "?" : "-"; }
    void Sweep() { History += "s"; }
};

ENGINE_TYPE(Crate);

class PoolTest : public test::EngineTest {
protected:
    // The members below are already made here, so the template can be published under the name
    // that the pool is later asked for.
    PoolTest() { engine::Resources::Publish("Crate", crate_->Host()); }

    PoolManager& pools_ = Make<PoolManager>();
    Ref<Crate> crate_ = Make<Crate>("Crate");
};

TEST_F(PoolTest, GrowsOnDemandRefillsSlowlyAndStopsAtItsMaximum) {
    const Ref<Crate> first = pools_.GetFromPool(crate_, {1, 2, 3});
    EXPECT_EQ(first->Host().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pools_.PrefabOf(first), crate_->Host());
    pools_.GetFromPool(crate_);
    EXPECT_EQ(pools_.TotalItemsCount, 2);
    RunSeconds(0.7f);
    EXPECT_EQ(pools_.TotalItemsCount, 4);

    // The total is already 4, so the two vacant crates can still be taken, but a fifth would need
    // the pool to grow.
    pools_.GetConfig("Crate")->MaximumCount = 4;
    pools_.GetFromPool(crate_);
    pools_.GetFromPool(crate_);
    EXPECT_THROW(pools_.GetFromPool(crate_), engine::Error);
    EXPECT_TRUE(log_.Contains("PoolManager: pool, named Crate exceed maximum object count 4"));
    // Smaller than the four in use: the search fills what fits and returns that number.
    std::array<Ref<Crate>, 3> found;
    EXPECT_EQ(pools_.GetItemInUse<Crate>(found), 3);
    EXPECT_EQ(found[0], first);

    // A taken instance is no template, and a name without a published object has no pool.
    // Returning a foreign object is answered with false instead of an error.
    EXPECT_THROW(pools_.GetFromPool(first), engine::Error);
    EXPECT_THROW(pools_.GetFromPoolNotInitable("Barrel", {}, {}), engine::Error);
    EXPECT_FALSE(pools_.ReturnToPool(Object::Create()));
}

TEST_F(PoolTest, CallbacksHoldForOneUseAndMayUseThePool) {
    const Ref<Crate> crate = pools_.GetFromPool(crate_);
    pools_.AddBeforeReturnEvent(crate, {crate.Get(), &Crate::Sweep});
    pools_.AddBeforeReturnEvent(crate, {crate.Get(), &Crate::Sweep});
    // Registered last but runs first. Its nested return must not make the crate vacant yet, so the
    // pool has to hand out another one, and its error is logged without stopping the callback that
    // follows.
    pools_.AddBeforeReturnEvent(crate, {crate.Get(), [&](Object& object) {
                                            crate->History += "r";
                                            pools_.ReturnToPool(object);
                                            EXPECT_NE(pools_.GetFromPool(crate_), crate);
                                            throw engine::Error("spilt");
                                        }});
    EXPECT_TRUE(pools_.ReturnToPool(crate));
    // Returning a vacant crate again succeeds and does nothing more.
    EXPECT_TRUE(pools_.ReturnToPool(crate));
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("spilt")));

    EXPECT_EQ(pools_.GetFromPool(crate_), crate);
    pools_.ReturnToPool(crate);
    // The first use gives "+rs-", with Sweep run once though registered twice. The second gives
    // "+-", since callbacks do not carry over.
    EXPECT_EQ(crate->History, "+rs-+-");
    EXPECT_EQ(pools_.ItemInUseCount(), 1);
}

TEST_F(PoolTest, ADelayedReturnSparesALaterUse) {
    const Ref<Crate> crate = pools_.GetFromPool(crate_);
    // Belongs to the first use, which ends on the next line. After 1.5 seconds it would have
    // fired, yet the crate is still live; the second delay ends its use at 2 seconds.
    pools_.ReturnToPoolWithDelay(crate, 1);
    pools_.ReturnToPool(crate);
    ASSERT_EQ(pools_.GetFromPool(crate_), crate);
    pools_.ReturnToPoolWithDelay(crate, 2);
    RunSeconds(1.5f);
    EXPECT_TRUE(crate->IsLive());
    RunSeconds(1);
    EXPECT_FALSE(crate->IsLive());
}

TEST_F(PoolTest, APartLeadsToTheTakenInstanceThatHoldsIt) {
    crate_->Host().CreateChild("Lid").CreateChild("Hinge");
    const Ref<Crate> crate = pools_.GetFromPool(crate_);
    // Two levels below the instance, so the search has to climb past the direct parent.
    Object& hinge = *crate->Host().FindChild("Lid")->FindChild("Hinge");
    EXPECT_EQ(pools_.InstanceHolding(hinge), crate->Host());
    EXPECT_EQ(pools_.InstanceHolding(crate->Host()), crate->Host());

    pools_.ReturnToPool(crate);
    EXPECT_FALSE(pools_.InstanceHolding(hinge)) << "a vacant instance is no longer taken, though it is under the pools";
    EXPECT_FALSE(pools_.InstanceHolding(*crate_->Host().FindChild("Lid"))) << "nor is the template";
}

struct Mayor : SingletonComponent<Mayor> {};

using CoreServices = test::EngineTest;

TEST_F(CoreServices, AChannelReachesEnabledListenersNewestFirstEvenAsTheyLeave) {
    auto& channel = Asset::Create<GameEvent>();
    std::string heard;
    std::vector<Ref<GameEventListener>> listeners;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        Object& object = Object::Create();
        // Kept inactive until its channel is set, so that the listener has a channel by the time
        // it is enabled.
        object.SetActive(false);
        auto& listener = object.Add<GameEventListener>();
        listener.Event = channel;
        listener.Response.Add(&listener, [&heard, name] { heard += name; });
        object.SetActive(true);
        listeners.emplace_back(listener);
    }
    // Added after the recording action, so d is heard before it disables itself and b. The first
    // raise gives "dca" and the second "ca".
    listeners[3]->Response.Connect(*listeners[3], &Component::SetEnabled, false);
    listeners[3]->Response.Connect(*listeners[1], &Component::SetEnabled, false);
    channel.Raise();
    channel.Raise();
    EXPECT_EQ(heard, "dcaca");
}

TEST_F(CoreServices, TheExecuterRunsFiveActionsAFrame) {
    auto& executer = Make<MainThreadExecuter>();
    int runs = 0;
    // Seven actions queued at once take two frames, five and then two.
    for (int action = 0; action < 7; ++action) executer.Run({&executer, [&] { ++runs; }});
    RunFrames();
    EXPECT_EQ(runs, 5);
    RunFrames();
    EXPECT_EQ(runs, 7);
}

TEST_F(CoreServices, ASecondSingletonDestroysItself) {
    const Ref<Mayor> first = Mayor::Instance();
    const Ref<Mayor> second = Make<Mayor>();
    RunFrames();
    // The reference empties once its object is destroyed, which takes effect by the end of the
    // frame run above.
    EXPECT_FALSE(second);
    EXPECT_EQ(Mayor::Instance(), first);
}

}  // namespace
}  // namespace game
