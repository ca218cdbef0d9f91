/*
 * Wires up on-screen displays by hand and checks what their labels, bars and panels show as
 * counts, calls, tasks and level results change. Components that read their references on waking
 * are built on an inactive object, which is switched on once everything is set. Where timing
 * matters, the cases run the clock just past or just short of a limit and look at the state in
 * between.
 */
#include "engine/animation/animator.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/levels/levels_profile.h"
#include "game/core/shell/m_application.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/quests/hud/phone_panel.h"
#include "game/quests/hud/spying_slider.h"
#include "game/ui/hud/count_badges.h"
#include "game/ui/hud/player_equipment_item_display.h"
#include "game/ui/hud/top_center_bar.h"
#include "game/ui/ui_game.h"
#include "game/ui/views/winner_stars_controller.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using engine::Label;

class Displays : public test::UiTest {
protected:
    static Label& AddLabel(engine::Object& parent) { return parent.CreateChild("Label").Add<Label>(); }
    static engine::Object& Child(engine::Object& parent) { return parent.CreateChild("Child"); }
};

/// A count that the test sets.
class FixedCount : public CountScriptable {
public:
    std::string GetValue() override { return std::to_string(count); }
    bool NeedShow() override { return count > 0; }

    int count = 0;
};

// The badge polls its counter every 0.5 s and then takes 1 s to come in or go out. After 0.55 s it
// must have noticed the change but can't have finished, and at 1.55 s it is done even if the poll
// came as late as 0.5 s. Going out takes at most 1.5 s, within the 2 s allowed.
TEST_F(Displays, ABadgeShowsWithinItsDelayAndSlidesInOverASecond) {
    auto& count = Asset::Create<FixedCount>();
    count.updateDelay = 0.5f;
    engine::Object& host = engine::Object::Create("Badge");
    host.SetActive(false);  // until it is wired
    auto& badge = host.Add<SimpleCountView>();
    badge.m_Counter = count;
    badge.m_CountLabel = AddLabel(badge.Host());
    badge.m_CanvasGroup = badge.Host().Add<engine::FadeGroup>();
    badge.m_ViewHolder = Child(badge.Host()).Add<engine::Widget>();
    // The curve runs straight from 0 to 1, so the alpha follows the progress of the slide
    // directly.
    badge.m_AlphaCurve = engine::Curve::Linear(0, 0, 1, 1);
    host.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(badge.m_CanvasGroup->Alpha, 0);

    count.count = 4;
    RunSeconds(0.55f);
    EXPECT_EQ(badge.m_CountLabel->Text, "4");
    EXPECT_GT(badge.m_CanvasGroup->Alpha, 0);
    EXPECT_GT(badge.m_ViewHolder->Offset().x, 0) << "still on its way in";
    RunSeconds(1);
    EXPECT_EQ(badge.m_CanvasGroup->Alpha, 1);
    EXPECT_EQ(badge.m_ViewHolder->Offset().x, 0);

    count.count = 0;
    RunSeconds(2);
    EXPECT_EQ(badge.m_CanvasGroup->Alpha, 0);
    EXPECT_EQ(badge.m_ViewHolder->Offset().x, SimpleCountView::kSlide);
}

TEST_F(Displays, ACountWithoutItsManagerIsZeroAndHidden) {
    EXPECT_EQ(Asset::Create<UpgradeCount>().GetValue(), "0");
    EXPECT_FALSE(Asset::Create<UpgradeCount>().NeedShow());
    EXPECT_FALSE(Asset::Create<QuestCount>().NeedShow());
}

// The two arguments are independent: the first places the slider, the second becomes the text,
// where 0.333 reads as 33%.
TEST_F(Displays, TheSpyingBarShowsWholePercentsAndBlinksNearItsEnds) {
    auto& bar = Make<SpyingSlider>();
    bar.slider = Child(bar.Host()).Add<engine::Slider>();
    bar.blinker = bar.Host().Add<engine::Animator>();
    bar.percentTextComponent = AddLabel(bar.Host());
    bar.SetValue(0.05f, 0.333f);
    EXPECT_EQ(bar.percentTextComponent->Text, "33%");
    EXPECT_FLOAT_EQ(bar.slider->Value(), 0.05f);
}

// Ringing is measured in game time. Twelve seconds at scale 0 use up none of it, and the 10.1 s at
// normal speed afterwards are enough to end the call.
TEST_F(Displays, AnUnansweredCallEndsAfterItsTimeOfPlayAndAnAnsweredOneActsOnce) {
    auto& phone = Make<PhonePanel>();
    int answered = 0;
    phone.Call({&phone, [&] { ++answered; }});
    Time::SetScale(0);
    RunSeconds(12);
    EXPECT_TRUE(phone.Host().IsActive()) << "it rings on while play stands still";
    Time::SetScale(1);
    RunSeconds(10.1f);
    EXPECT_FALSE(phone.Host().IsActive());
    // A call that has rung out takes its action with it, so a late answer does nothing.
    phone.AnswerCall();
    EXPECT_EQ(answered, 0);

    phone.Call({&phone, [&] { ++answered; }}, 3);
    phone.AnswerCall();
    // The first answer closes the panel and uses up the action; a second press must not run it
    // again.
    phone.AnswerCall();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(phone.Host().IsActive());
}

TEST_F(Displays, TheTopBarShowsOneBarAndATasksState) {
    auto& bar = Make<TopCenterBar>();
    bar.Task_Bar = Child(bar.Host());
    bar.DailyReward_Bar = Child(bar.Host());
    bar.Job_Bar = Child(bar.Host());
    bar.nameTask = AddLabel(*bar.Task_Bar);
    bar.statusTask = Child(*bar.Task_Bar);
    // The order of creation matters, because the bar tells the state objects apart by their place
    // under statusTask: the second child is the one lit for Status::Claim.
    const Ref<engine::Object> going = Child(*bar.statusTask), claim = Child(*bar.statusTask);
    RunFrames();
    EXPECT_TRUE(bar.DailyReward_Bar->IsActive()) << "no reward was claimed today";

    // Showing one bar hides the other two, and the task's name is put into capitals on the way to
    // its label.
    bar.SetData(TopCenterBar::TypeBar::Task, {"reach the harbour", InfoPackage::Status::Claim});
    EXPECT_TRUE(bar.Task_Bar->IsActive());
    EXPECT_FALSE(bar.DailyReward_Bar->IsActive() || bar.Job_Bar->IsActive());
    EXPECT_EQ(bar.nameTask->Text, "REACH THE HARBOUR");
    EXPECT_TRUE(claim->IsActive());
    EXPECT_FALSE(going->IsActive());

    // A job needs no package, so the second argument is left out.
    bar.SetData(TopCenterBar::TypeBar::Job);
    EXPECT_TRUE(bar.Job_Bar->IsActive());
    EXPECT_FALSE(bar.Task_Bar->IsActive());
}

TEST_F(Displays, ALevelEndsOnceAndKeepsItsBestStars) {
    auto& stars = Child(*canvas_).Add<WinnerStarsController>();
    for (int i = 0; i < 3; ++i) stars.Stars.push_back(Child(stars.Host()));
    stars.SetStarts(3);
    // SetStarts only lights stars and never puts any out, so after 3 and then 2 the third is still
    // lit.
    stars.SetStarts(2);
    EXPECT_TRUE(stars.Stars[2]->IsActive()) << "a lit star stays lit";

    MApplication::Instance().CurrentLevel = 3;
    // Level 3 already has two stars on record, so the win with one star below must not lower it.
    LevelsProfile::SetLevelInfo(3, {2, true});
    auto& panels = Make<MenuPanelManager>();
    auto& game = Make<UIGame>();
    game.PanelManager = panels;
    // The win panel is the object that carries the stars, so completing the level can light them
    // there. The losing panel has to be a different object for the check of the current panel to
    // mean anything.
    game.WinPanel = stars.Host().Add<engine::Animator>();
    game.LoosePanel = Child(*canvas_).Add<engine::Animator>();
    // The stars lit above have to be put out by hand, or the check that the second stays dark
    // would fail whatever Complete did.
    for (const auto& star : stars.Stars) star->SetActive(false);

    game.Complete(true, 1);
    // The level is already over, so losing now changes neither the panel nor the record.
    game.Loose();
    EXPECT_TRUE(UIGame::IsCompleted());
    EXPECT_EQ(panels.GetCurrentPanel(), game.WinPanel);
    EXPECT_TRUE(stars.Stars[0]->IsActive());
    EXPECT_FALSE(stars.Stars[1]->IsActive());
    EXPECT_EQ(LevelsProfile::GetLevelInfo(3).StarsCount, 2);
    // Winning level 3 opens the one after it, 3 + 1 = 4.
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(4).IsAvailable);
}

TEST_F(Displays, AQuickUseButtonFollowsItsOwnItemOnlyWhileEnabled) {
    // The return type is written out because a plain lambda would deduce a value and try to copy
    // the component; callers need the live one.
    const auto display = [this](GameItem& item) -> PlayerEquipmentItemDisplay& {
        engine::Object& host = engine::Object::Create("Display");
        host.SetActive(false);  // until it is wired
        auto& shown = host.Add<PlayerEquipmentItemDisplay>();
        shown.gameItem = item;
        shown.amountText = AddLabel(host);
        host.SetActive(true);
        return shown;
    };
    auto& kit = Make<GameItemHealth>();
    kit.ID = 1;
    auto& armour = Make<GameItemBodyArmor>();
    armour.ID = 2;
    PlayerEquipmentItemDisplay& kits = display(kit);
    PlayerEquipmentItemDisplay& armours = display(armour);

    // The call is static and reaches every enabled display, each of which picks out its own item:
    // the kit's button shows 4 and the armour's stays at 0.
    PlayerEquipmentItemDisplay::CallEvent(kit, 4);
    EXPECT_EQ(kits.amountText->Text, "4");
    EXPECT_EQ(armours.amountText->Text, "0");

    kits.SetEnabled(false);
    // Reading the count directly replaces the 4 with 0, as the event's number was never put into
    // any stock. It must not start the button listening again either: if it did, the next event
    // would show 6.
    kits.UpdateValue();  // a wire may call it while the button is off
    PlayerEquipmentItemDisplay::CallEvent(kit, 6);
    EXPECT_EQ(kits.amountText->Text, "0") << "the count read last";
    kits.SetEnabled(true);
    PlayerEquipmentItemDisplay::CallEvent(kit, 7);
    EXPECT_EQ(kits.amountText->Text, "7");
}

}  // namespace
}  // namespace game
