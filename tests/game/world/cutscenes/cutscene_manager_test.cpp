/*
 * Plays sequences of cutscene frames with actions that end after a set number of game frames. The
 * fixture builds the panel the manager shows and hides, and counts the normal and the forced end
 * separately. A test adds its frames, calls Play, and then steps time to see which actions
 * started, which are still playing and which callback ran. Actions may end inside their own start,
 * so a whole sequence can finish before Play returns.
 */
#include "game/world/cutscenes/cutscene_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/world/cutscenes/cutscene.h"
#include "game/world/cutscenes/cutscene_panel.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace game;

/// Ends itself after a number of frames; 0 ends it as soon as it starts; -1 never.
struct TimedAction : Cutscene {
    int Frames = 1;
    int framesLeft = 0;
    int starts = 0;

    void StartScene() override {
        // The base goes first, so that the scene has already started when an action of 0 frames
        // ends itself below.
        Cutscene::StartScene();
        ++starts;
        framesLeft = Frames;
        if (Frames == 0) EndScene(true);
    }
    void OnFrame() override {
        // The check on Frames keeps an action of -1 from ever counting down to its end.
        if (IsPlaying && Frames > 0 && --framesLeft <= 0) EndScene(true);
    }
    static void Describe(Description<TimedAction>& type) { type.Extends<Cutscene>(); }
};

ENGINE_TYPE(TimedAction);

class CutsceneManagerTest : public EngineTest {
protected:
    CutsceneManagerTest() {
        Object& hud = Object::Create("Hud");
        auto& panel = hud.Add<CutscenePanel>();
        panel.MenuManager = hud.Add<MenuPanelManager>();
        panel.mainAnimator = hud.CreateChild("Main").Add<engine::Animator>();
        panel.CutsceneAnimator = hud.CreateChild("Cutscene").Add<engine::Animator>();
        // Off to begin with, so that PanelShown turns true only when a cutscene switches it on.
        panel.CutsceneAnimator->Host().SetActive(false);
        panel_ = panel;
        manager_ = Make<CutsceneManager>("Sequence");
    }

    TimedAction& Action(int frames, bool main = false) {
        auto& action = Make<TimedAction>("Action");
        action.Frames = frames;
        action.IsMainAction = main;
        return action;
    }

    // The reference points into the manager's list. Use it at once, since adding another frame may
    // move the elements.
    CutsceneManager::Frame& AddFrame(std::vector<Ref<Cutscene>> actions, bool endMainAction = false) {
        return manager_->Scenes.emplace_back(
            CutsceneManager::Frame{.Scenes = std::move(actions), .EndMainAction = endMainAction});
    }

    void Play() {
        manager_->Init({&Host(), [this] { ++ends_; }}, {&Host(), [this] { ++forcedEnds_; }});
    }

    bool PanelShown() const { return panel_->CutsceneAnimator->Host().IsActive(); }
    Object& Host() { return manager_->Host(); }

    Ref<CutscenePanel> panel_;
    Ref<CutsceneManager> manager_;
    int ends_ = 0;
    int forcedEnds_ = 0;
};

TEST_F(CutsceneManagerTest, FramesPlayInTurnAndTheCallbackRunsOnceAtTheEnd) {
    TimedAction& first = Action(3);
    TimedAction& second = Action(5);
    TimedAction& instant = Action(0);
    AddFrame({first});
    // The instant action ends before the second one starts, yet the frame has to wait for the
    // second.
    AddFrame({instant, second});
    Play();
    EXPECT_TRUE(manager_->Inited());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(second.starts, 0);

    RunFrames(3);
    EXPECT_EQ(manager_->CurrentIndex(), 1);
    EXPECT_EQ(second.starts, 1);
    RunFrames(10);
    EXPECT_FALSE(manager_->Inited());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(forcedEnds_, 0);
    // The index stays on the last frame after the end; it does not run past the list or return to
    // 0.
    EXPECT_EQ(manager_->CurrentIndex(), 1);
}

TEST_F(CutsceneManagerTest, AMainActionEndsItsFrameWhenTheFrameSaysSo) {
    for (const bool endMainAction : {true, false}) {
        // Both rounds use the same manager, so the frames and the count of the first must go
        // before the second.
        manager_->Scenes.clear();
        ends_ = 0;
        TimedAction& main = Action(2, true);
        TimedAction& slow = Action(30);
        AddFrame({main, slow}, endMainAction);
        Play();
        RunFrames(3);
        EXPECT_EQ(slow.IsPlaying, !endMainAction) << endMainAction;
        EXPECT_EQ(ends_, endMainAction ? 1 : 0) << endMainAction;
        // By now 33 frames have passed, enough for the slow action's 30. In the round that ended
        // early, the count must still be 1.
        RunFrames(30);
        EXPECT_EQ(ends_, 1) << endMainAction;
    }
}

TEST_F(CutsceneManagerTest, AFrameThatOutlastsItsTimeStopsTheWholeSequence) {
    TimedAction& stuck = Action(-1);
    TimedAction& later = Action(1);
    // The limit falls between the two looks, at 0.4 and 0.6 seconds. Running out of time counts as
    // a forced end: the later frame never starts and the normal callback stays silent.
    AddFrame({stuck}).Time = 0.5f;
    AddFrame({later});
    Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(manager_->Inited());
    RunSeconds(0.2f);
    EXPECT_FALSE(manager_->Inited());
    EXPECT_FALSE(stuck.IsPlaying);
    EXPECT_EQ(later.starts, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(forcedEnds_, 1);
    EXPECT_EQ(ends_, 0);
}

TEST_F(CutsceneManagerTest, ActionsThatEndAsTheyStartCarryTheSequenceThroughWithoutSkips) {
    TimedAction& a = Action(0);
    TimedAction& b = Action(0);
    TimedAction& c = Action(0);
    AddFrame({a, b});
    AddFrame({c});
    Play();
    // No frame has run since Play, so all three started within that one call. The end of a, while
    // b has not yet begun, must not move the sequence on past b.
    EXPECT_EQ(a.starts + b.starts + c.starts, 3);
    EXPECT_FALSE(manager_->Inited());
    EXPECT_EQ(ends_, 1);
}

}  // namespace
}  // namespace test
