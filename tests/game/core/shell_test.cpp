/*
 * Builds menu pages and panels from bare objects, works them by key presses or direct calls, and
 * reads back which objects are still on. Panels that read their references while starting up are
 * put together on a switched-off object and switched on last. The wished menu page, the current
 * level, the level records and the muting live in shared managers or the saved profile, so a test
 * sets what it needs there before the panel wakes.
 */
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/levels/download_bundle_view_controller.h"
#include "game/core/levels/level_button_controller.h"
#include "game/core/levels/level_select_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/back_button.h"
#include "game/core/shell/m_application.h"
#include "game/core/shell/main_button.h"
#include "game/core/shell/privacy_view_controller.h"
#include "tests/support/hearing.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

class Shell : public test::UiTest {
protected:
    /// A page that covers a half of the screen, with a button over all of it that closes the page.
    Object& HalfPage(int half) {
        // Half 0 spans x from 0 to 960 and half 1 from 960 to 1920. Pages of different halves
        // leave each other uncovered, while two of the same half overlap completely. Closing is
        // the button's own click, so a page that goes off shows that the key reached its button.
        Object& page = AddBox(*canvas_, {960.f * static_cast<float>(half), 0, 960, 1080});
        page.Add<engine::Button>().Clicked.Connect(page, &Object::SetActive, false);
        return page;
    }
};

// Lets a caller add components and fill their references before anything on the object wakes; the
// caller switches it on when the setup is complete.
Object& SwitchedOff() {
    Object& object = Object::Create();
    object.SetActive(false);
    return object;
}

TEST_F(Shell, EachBackOrEnterKeyPressClosesOnlyTheNewestPage) {
    const std::pair<engine::Key, void (*)(Object&)> answering[] = {
        {engine::Key::Escape, [](Object& page) { page.Add<BackButton>(); }},
        {engine::Key::Return, [](Object& page) { page.Add<MainButton>(); }},
    };
    for (const auto& [key, answer] : answering) {
        const Ref<Object> pages[] = {HalfPage(0), HalfPage(1)};
        for (const Ref<Object>& page : pages) {
            page->SetActive(false);
            answer(*page);
        }
        // The page switched on last is the newest, whichever was created first. With newest at 0,
        // page 1 opens before page 0, so the first press must close page 0 and leave page 1 for
        // the second press. Both orders run, so an answer by creation order would fail in one of
        // them.
        for (const int newest : {0, 1}) {
            pages[1 - newest]->SetActive(true);
            pages[newest]->SetActive(true);
            Press(key);
            EXPECT_FALSE(pages[newest]->IsActive());
            EXPECT_TRUE(pages[1 - newest]->IsActive());
            Press(key);
            EXPECT_FALSE(pages[1 - newest]->IsActive());
        }
    }
}

TEST_F(Shell, TheKeyWorksThePageInFrontAndNotANewerOneUnderIt) {
    Object& over = HalfPage(0);
    over.Add<BackButton>();
    RunFrames();
    // Drawn first, so under the other, although it answers the key from later.
    Object& under = HalfPage(0);
    // Both pages fill the same half, so the one drawn later hides this one. The first Escape must
    // therefore go by what lies in front, not by which button was added last.
    under.SetSiblingIndex(0);
    under.Add<BackButton>();
    RunFrames();
    Press(engine::Key::Escape);
    EXPECT_FALSE(over.IsActive());
    EXPECT_TRUE(under.IsActive());
    Press(engine::Key::Escape);
    EXPECT_FALSE(under.IsActive()) << "uncovered, it answers";
}

TEST_F(Shell, APageFadedInOverANewerOneTakesTheBackKey) {
    Object& faded = HalfPage(0);
    auto& group = faded.Add<engine::FadeGroup>();
    group.Interactable = false;
    faded.Add<BackButton>();
    Object& newer = HalfPage(1);
    newer.Add<BackButton>();
    RunFrames();

    // Becoming interactable counts as coming up anew, so the older page now takes the key. The
    // pages lie on different halves, so covering plays no part in the result.
    group.Interactable = true;
    RunFrames();
    Press(engine::Key::Escape);
    EXPECT_FALSE(faded.IsActive());
    EXPECT_TRUE(newer.IsActive());
}

TEST_F(Shell, TheMenuOpensOnTheLevelListOnceWhenAsked) {
    // The wish has to be in place before the menu wakes, since the setter reads it on starting. It
    // is put back to None once served, so the list opens once for each request.
    MApplication::Instance().MenuState = Constants::MenuState::Levels;
    Object& menu = SwitchedOff();
    auto& panels = menu.Add<MenuPanelManager>();
    auto& setter = menu.Add<MenuPreSetter>();
    setter.MenuPanelManager = panels;
    setter.LevelsPanel = SwitchedOff().Add<engine::Animator>();
    menu.SetActive(true);
    RunFrames();
    EXPECT_TRUE(setter.LevelsPanel->IsLive());
    EXPECT_EQ(MApplication::Instance().MenuState, Constants::MenuState::None);

    auto& other = SwitchedOff().Add<engine::Animator>();
    panels.SwitchPanel(other);
    EXPECT_FALSE(setter.LevelsPanel->IsLive());
    // Asking for the panel that is already open goes back to the one before it, so the second call
    // with the same argument closes it and restores the level list.
    panels.SwitchPanel(other);
    EXPECT_EQ(panels.GetCurrentPanel(), setter.LevelsPanel);
    EXPECT_FALSE(other.IsLive());
}

TEST_F(Shell, TheLevelListShowsLocksAndStars) {
    LevelsProfile::SetLevelInfo(3, {.StarsCount = 5, .IsAvailable = true});
    Object& model = SwitchedOff();
    auto& controller = model.Add<LevelButtonController>();
    controller.Button = model.Add<engine::Button>();
    controller.LevelText = model.Add<engine::Label>();
    controller.Stars = {model.CreateChild("Star")};
    controller.Stars[0]->SetActive(false);

    auto& list = SwitchedOff().Add<LevelSelectManager>();
    list.MenuPanelManager = Make<MenuPanelManager>();
    list.LoadingPanel = Make<engine::Animator>();
    list.LevelButtonPrefab = model;
    list.LevelsCount = 3;
    list.Host().SetActive(true);

    // Each button adds its number, "#" when locked and "*" when its star is on. Level 1 is open
    // without a record, level 2 has none and is locked, and level 3 was stored as available with
    // stars, which gives "1", "2#" and "3*".
    std::string shown;
    for (const auto& level : list.Host().FindAllInChildren<LevelButtonController>()) {
        shown += level->LevelText->Text + (level->Button->Interactable ? "" : "#") +
                 (level->Stars[0]->IsActive() ? "*" : "");
    }
    EXPECT_EQ(shown, "12#3*");
    list.Host().Child(2).Get<LevelButtonController>().SelectLevel();
    EXPECT_EQ(MApplication::Instance().CurrentLevel, 3);
}

TEST_F(Shell, TheDownloadPanelKeepsItsFirstOfferAndPausesMeanwhile) {
    auto& panel = Make<DownloadBundleViewController>();
    for (auto* part :
         {&panel.panelView, &panel.questionWindow, &panel.progressWindow, &panel.failWindow, &panel.sorryWindow}) {
        *part = SwitchedOff();
    }
    int accepted = 0;
    panel.OpenQuestionPanel({&panel, [&] { accepted = 1; }});
    // The second offer arrives while the first is still open and is dropped, so accepting runs the
    // first callback and leaves 1.
    panel.OpenQuestionPanel({&panel, [&] { accepted = 2; }});
    panel.AcceptDownload();
    // A failure swaps the progress window for the fail window but keeps the game paused; closing
    // the panel is what ends the pause.
    panel.LoadingFailed();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(panel.failWindow->IsActive() && !panel.progressWindow->IsActive() && GameplayUtils::OnPause());
    panel.ClosePanel();
    EXPECT_FALSE(panel.panelView->IsActive() || GameplayUtils::OnPause());
}

TEST_F(Shell, ThePrivacyPanelSilencesTheMusicUntilItIsConfirmedOnce) {
    BaseProfile::StoreValue(true, "PerformanceDetected");
    const auto showPanel = []() -> PrivacyViewController& {
        Object& object = SwitchedOff();
        auto& panel = object.Add<PrivacyViewController>();
        panel.m_CanvasGroup = object.Add<engine::FadeGroup>();
        panel.m_AcceptSound = test::Beep(0.2f);
        object.SetActive(true);
        RunFrames();
        return panel;
    };
    PrivacyViewController& panel = showPanel();
    EXPECT_EQ(panel.m_CanvasGroup->Alpha, 1);
    EXPECT_TRUE(SoundManager::Instance()->MusicMuted());

    panel.Confirm();
    // Waits longer than the 0.2 second accept sound, after which the panel is gone and the music
    // is back. The confirmation is remembered, so a second panel does not stay open.
    RunSeconds(0.3f);
    EXPECT_FALSE(panel.IsLive() || SoundManager::Instance()->MusicMuted());
    EXPECT_FALSE(showPanel().IsLive());
}

}  // namespace
}  // namespace game
