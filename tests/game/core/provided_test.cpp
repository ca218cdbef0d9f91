#include "game/core/bases/provided.h"

#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;

/// An interface that a lower folder would offer.
class ICounter : public FoundProvided<ICounter> {
public:
    virtual int Count() const = 0;

protected:
    ~ICounter() = default;
};

/// A manager of a higher folder that fills the interface but has not yet set itself, as before its creation hook.
struct Counter : Component, ICounter {
    int Count() const override { return 3; }
};

using ProvidedTest = test::EngineTest;

TEST_F(ProvidedTest, AFillerIsFoundInTheScenesAndForgottenOnceDestroyed) {
    EXPECT_FALSE(ICounter::Find());
    Counter& counter = Make<Counter>();
    EXPECT_EQ(ICounter::Current().Count(), 3);
    EXPECT_EQ(ICounter::current, Ref<ICounter>(counter));

    counter.Host().Destroy();
    RunFrames();
    EXPECT_FALSE(ICounter::current);
    try {
        ICounter::Current();
        ADD_FAILURE() << "an interface that nothing fills was used";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("ICounter is not provided"));
    }
}

}  // namespace
}  // namespace game
