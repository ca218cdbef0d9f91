#include <functional>
#include <string>
#include <string_view>

#include "game/core/bases/found_instance.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;

/// An interface that a lower folder would offer, whose filler is looked for.
class ICounter : public FoundInstance<ICounter> {
public:
    virtual int Count() const = 0;

protected:
    ~ICounter() = default;
};

/// A manager of a higher folder that fills the interface but has not yet registered, as before its creation hook.
struct Counter : Component, ICounter {
    int Count() const override { return 3; }
};

/// An interface that only a registered filler serves.
class IGauge : public SceneInstance<IGauge> {
public:
    virtual int Level() const = 0;

protected:
    ~IGauge() = default;
};

/// A manager that fills the interface and registers as it.
class Gauge : public Component, public SceneInstance<Gauge, IGauge> {
public:
    int Level() const override { return 7; }

private:
    void OnCreate() override { Register(); }
};

void ExpectNotInitialized(const std::function<void()>& use, std::string_view name) {
    try {
        use();
        ADD_FAILURE() << "an interface that nothing fills was used";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string(name) + " is not initialized"));
    }
}

using SceneInstanceTest = test::EngineTest;

TEST_F(SceneInstanceTest, AFillerIsFoundInTheScenesAndForgottenOnceDestroyed) {
    EXPECT_FALSE(ICounter::Instance());
    Counter& counter = Make<Counter>();
    EXPECT_EQ(ICounter::Instance()->Count(), 3);
    EXPECT_EQ(ICounter::instance, Ref<ICounter>(counter));

    counter.Host().Destroy();
    RunFrames();
    EXPECT_FALSE(ICounter::instance);
}

TEST_F(SceneInstanceTest, AManagerRegistersAsTheInterfacesItFillsUntilDestroyed) {
    ExpectNotInitialized([] { IGauge::Instance(); }, "IGauge");
    Gauge& gauge = Make<Gauge>();
    EXPECT_EQ(IGauge::Instance()->Level(), 7);
    EXPECT_EQ(Gauge::Instance(), Ref<Gauge>(gauge));

    gauge.Host().Destroy();
    RunFrames();
    ExpectNotInitialized([] { IGauge::Instance(); }, "IGauge");
    ExpectNotInitialized([] { Gauge::Instance(); }, "Gauge");
}

}  // namespace
}  // namespace game
