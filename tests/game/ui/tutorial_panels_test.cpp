/*
 * Checks two paged tutorials: one turned with forward and backward buttons, the other with tabs.
 * The fixture boots a game scene in which no interstitial fills, so a page turn has to go on
 * without one. Tests build pages and buttons under a host, switch it on and then check which page
 * is active and how its controls look. The info panel also pauses the game for as long as it is
 * open.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/kit/activable_image.h"
#include "game/ui/tutorial/info_tutorial_panel.h"
#include "game/ui/tutorial/tutorial_shop_panel.h"
#include "game/ui/ui_game.h"
#include "tests/game/ui/rewards/reward_fixture.h"

namespace game {
namespace {

// The expected indexes in the tests, with 2 as the last page, depend on this count.
constexpr int kPages = 3;
constexpr float kLitTabScale = 1.2f;

/// Pages of pictures with their buttons, in a game scene whose interstitials never fill.
class TutorialPanels : public RewardFixture {
protected:
    void SetUp() override {
        Boot(engine::AdOutcome::NoFill);
        Make<UIGame>();
    }

    static Tutorial View(Object& parent) {
        Tutorial view;
        for (int i = 0; i < kPages; ++i) view.pages.push_back(parent.CreateChild(fmt::format("Page{}", i)));
        view.forwardBtn = parent.CreateChild("Forward");
        view.backwardBtn = parent.CreateChild("Backward");
        return view;
    }

    static int ShownPage(const Tutorial& view) {
        // The result is -1 when no page is active. A second active page fails the test here, so
        // callers need not check for it.
        int shown = -1;
        for (int i = 0; i < kPages; ++i) {
            if (view.pages[i]->IsActive()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = i;
            }
        }
        return shown;
    }
};

TEST_F(TutorialPanels, EachPageShowsAloneWithTheButtonsThatLeadSomewhere) {
    Object& root = Object::Create("View");
    Tutorial view = View(root);
    struct Case {
        int index;
        int shown;
        bool forward;
        bool backward;
    };
    // Past either end, as two quick taps would go, the view stays at that end.
    const Case cases[] = {
        {0, 0, false, true}, {1, 1, true, true}, {2, 2, true, false}, {5, 2, true, false}, {-1, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        view.index = c.index;
        view.SetUpPage();
        EXPECT_EQ(ShownPage(view), c.shown);
        EXPECT_EQ(view.forwardBtn->IsActive(), c.forward);
        EXPECT_EQ(view.backwardBtn->IsActive(), c.backward);
    }
}

TEST_F(TutorialPanels, TheInfoPanelHoldsTheGameWhileOpenAndStartsAgainAtTheFirstPage) {
    Object& host = Object::Create("InfoTutorialPanel");
    // Switching the host on is what pauses the game and shows the first page, so the view has to
    // be in place before that.
    host.SetActive(false);
    auto& panel = host.Add<InfoTutorialPanel>();
    panel.tutorialView = View(host);

    host.SetActive(true);
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(ShownPage(panel.tutorialView), 0);
    panel.OnClickPageChange(true);
    panel.OnClickPageChange(true);
    // A turn asks for an interstitial first, so the page is read some frames after the click, not
    // at once.
    RunFrames(5);
    EXPECT_EQ(ShownPage(panel.tutorialView), 2) << "a turn goes on when no interstitial shows";
    panel.OnClickPageChange(false);
    RunFrames(5);
    EXPECT_EQ(ShownPage(panel.tutorialView), 1);

    // The panel is closed on page 1, so finding page 0 after reopening proves that the index was
    // reset.
    panel.CloseBtnOnClick();
    EXPECT_FALSE(host.IsActive());
    EXPECT_FALSE(GameplayUtils::OnPause());
    host.SetActive(true);
    EXPECT_EQ(ShownPage(panel.tutorialView), 0);
}

TEST_F(TutorialPanels, TheShopPanelLightsTheChosenTabAndDarkensItsTitle) {
    Object& host = Object::Create("TutorialShopPanel");
    host.SetActive(false);
    auto& panel = host.Add<TutorialShopPanel>();
    // Pages, tabs and titles are matched by index, so all three lists must grow together in this
    // loop.
    for (int i = 0; i < kPages; ++i) {
        panel.pages.push_back(host.CreateChild(fmt::format("Page{}", i)));
        auto& tab = host.CreateChild(fmt::format("Tab{}", i)).Add<ActivableImageComponent>();
        tab.activableImage.image = tab.Host().Add<engine::Image>();
        tab.Transitor().transition = ImageTransition::Scale;
        // A lit tab is told from a dark one by its scale, so the active scale must differ from the
        // normal one for CheckState to mean anything.
        tab.Transitor().scaleData.activeScale = Vec3::One() * kLitTabScale;
        panel.buttons.push_back(tab);
        panel.titles.push_back(AddLabel(host, fmt::format("Title{}", i)));
    }
    host.SetActive(true);
    RunFrames();
    const auto expectChosen = [&](int chosen) {
        EXPECT_EQ(panel.indexPage, chosen);
        for (int i = 0; i < kPages; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(panel.pages[i]->IsActive(), i == chosen);
            EXPECT_TRUE(panel.buttons[i]->CheckState(i == chosen));
            EXPECT_EQ(panel.titles[i]->Color, i == chosen ? Color::Black() : Color::White());
        }
    };
    expectChosen(0);
    // No frames run between this call and the check, so page, tab and title must all change within
    // the call.
    panel.ChangeUI(2);
    expectChosen(2);
}

}  // namespace
}  // namespace game
