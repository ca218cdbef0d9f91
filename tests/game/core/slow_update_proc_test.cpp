/*
 * Counts fixed steps to show at which of them the periodic callback fires. Ticks rises before Proc
 * runs, so a firing in the very first step is recorded as 1.
 */
#include "game/core/ticking/slow_update_proc.h"

#include "game/prelude.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

struct Ticker : Component {
    void OnStep() override {
        ++Ticks;
        Proc.ProceedOnFixedUpdate();
    }

    void Fire() {
        Firings.push_back(Ticks);
        if (Firings.size() == 3) Proc.SetUpdateTime(0.1f);
    }

    int Ticks = 0;
    std::vector<int> Firings;
    SlowUpdateProc Proc{[this] { Fire(); }, 0.5f};
};

using SlowUpdateProcTest = test::EngineTest;

TEST_F(SlowUpdateProcTest, FiresAtOnceThenEachPeriodAndTakesANewPeriodFromItsCallback) {
    const auto& ticker = Make<Ticker>();
    RunUntil([&] { return ticker.Ticks == 62; });
    // Half a second is 25 steps, giving 1, 26 and 51. The third firing sets 0.1 seconds, or 5
    // steps, giving 56 and 61.
    EXPECT_THAT(ticker.Firings, testing::ElementsAre(1, 26, 51, 56, 61));
}

TEST_F(SlowUpdateProcTest, ARestartFiresAtTheNextStepAsANewOneWould) {
    auto& ticker = Make<Ticker>();
    RunUntil([&] { return ticker.Ticks == 10; });
    ticker.Proc.Restart();
    RunUntil([&] { return ticker.Ticks == 40; });
    // Restarting after step 10 fires at 11 and again 25 steps later.
    EXPECT_THAT(ticker.Firings, testing::ElementsAre(1, 11, 36));
}

}  // namespace
}  // namespace game
