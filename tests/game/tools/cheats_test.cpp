/*
 * Checks the cheat and debugging components: two frame rate displays, a mass spawner, a damage
 * helper and a quest cheat. Frame times are fed in by hand or run at a steady rate, so the
 * displayed numbers are exact. Refusals are checked by their message, whether thrown to the caller
 * or logged during a frame.
 */
#include "engine/base/error.h"
#include "engine/content/text_asset.h"
#include "engine/scene/runtime.h"
#include "engine/ui/label.h"
#include "game/actors/damage/hit_entity.h"
#include "game/core/profile/zarvo_serializier.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/tools/cheats/cheat_manager.h"
#include "game/tools/cheats/fps_counter.h"
#include "game/tools/cheats/spawner.h"
#include "game/tools/cheats/tests_helper.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using testing::ElementsAre;

class CheatTools : public test::EngineTest {};

TEST_F(CheatTools, TheFrameCounterCountsEachPeriodOfRealTimeFromTheLastEnd) {
    // A period is half a second, so 30 frames show 30 / 0.5 = 60 and 29 frames show 58.
    for (const auto& [framesPerPeriod, shown] : {std::pair{30, "60 FPS"}, std::pair{29, "58 FPS"}}) {
        SCOPED_TRACE(framesPerPeriod);
        Object& object = Object::Create("Counter");
        auto& label = object.Add<engine::Label>();
        object.Add<FPSCounter>();
        engine::Runtime::RunFrame();
        for (int frame = 0; frame < 4 * framesPerPeriod; ++frame) engine::Runtime::RunFrame(0.5 / framesPerPeriod);
        EXPECT_EQ(label.Text, shown);
        // Removes this counter so that it does not go on counting during the next case.
        object.DestroyNow();
    }
}

TEST_F(CheatTools, TheLastFramesRateIsShownRoundedUp) {
    auto& fps = Make<Fps>();
    fps.fpsText = Make<engine::Label>();
    RunSeconds(0.5f);
    EXPECT_EQ(fps.fpsText->Text, "60");
    // The rate comes from the scaled frame time: at half speed a frame of 1/60 second counts as
    // 1/120, so 120 is shown.
    engine::Time::SetScale(0.5f);
    RunSeconds(1);
    EXPECT_EQ(fps.fpsText->Text, "120");
}

TEST_F(CheatTools, TheSpawnerTogglesAHundredCopiesAFrameAndRefusesToSpawnNothing) {
    Object& prefab = Object::Create("Box");
    prefab.SetActive(false);
    auto& spawner = Make<Spawner>();
    spawner.count = 50;
    spawner.m_Prefab = prefab;
    RunFrames(1);
    ASSERT_EQ(spawner.m_Objects.size(), 50u);
    int inactive = 0;
    for (const Ref<Object>& object : spawner.m_Objects) inactive += !object->IsSwitchedOn();
    // How many copies end up switched off is not fixed, so the test only asks for some.
    EXPECT_GT(inactive, 0);

    auto& empty = Make<Spawner>();
    empty.count = 0;
    empty.m_Prefab = prefab;
    RunFrames(1);
    // The spawner works during the frame, so its refusal arrives in the error log and not as an
    // exception here.
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("its count is 0")));
    EXPECT_TRUE(empty.m_Objects.empty());
}

TEST_F(CheatTools, TheTestsHelperNeedsAHumanToFellAndAnEntityToHurt) {
    auto& helper = Make<TestsHelper>();
    try {
        helper.SetDamage();
        // Reached only if nothing was thrown, which must fail the test.
        ADD_FAILURE();
    } catch (const engine::Error& failure) {
        EXPECT_STREQ(failure.what(), "Don't have hit entity for set damage");
    }
    EXPECT_THROW(helper.ChangeOnRagdoll(), engine::Error);

    auto& target = Make<HitEntity>();
    // 150 leaves room for the hit of 100, so the target ends at 50 and stays alive.
    target.Health.Setup(150, 150);
    helper.CurrentHitEntity = target;
    helper.SetDamage();
    EXPECT_EQ(target.Health.Current, 50);
    try {
        // An entity is now set, but it is a plain HitEntity and not a human, so the ragdoll is
        // still refused.
        helper.ChangeOnRagdoll();
        ADD_FAILURE();
    } catch (const engine::Error& failure) {
        EXPECT_STREQ(failure.what(), "Can't change on ragdoll");
    }
}

TEST_F(CheatTools, CompletingATaskNeedsAMarkedQuestThatIsUnderWay) {
    Object& host = Object::Create("GameEventManager");
    // The host stays inactive until the quest text is assigned, so the manager finds its list when
    // it wakes.
    host.SetActive(false);
    auto& events = host.Add<GameEventManager>();
    events.SerializedQwests = Asset::Create<engine::TextAsset>();
    events.SerializedQwests->Text = ZarvoSerializier::JSONSerialize(std::vector<std::shared_ptr<Qwest>>{});
    host.SetActive(true);
    auto& cheats = Make<CheatManager>();
    // With no quest marked the call does nothing and must not throw.
    cheats.CompleteTask();

    // Marked, but not started: there is no task to complete.
    const auto quest = std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{});
    quest->Name = "Errand";
    // The manager gets a raw pointer here, so the local shared pointer has to stay alive until the
    // test ends.
    events.MarkedQwest = quest.get();
    try {
        cheats.CompleteTask();
        ADD_FAILURE();
    } catch (const engine::Error& failure) {
        EXPECT_STREQ(failure.what(), "the marked quest Errand has no current task");
    }
}

}  // namespace
