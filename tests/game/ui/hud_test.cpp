/*
 * Checks what the player sees over the game: the message feed, the danger indicator, the marks
 * that point at targets, and the shortening of large numbers. The fixtures build the components by
 * hand on the test canvas and fill their public fields, and the tests then move game time with
 * RunSeconds, RunFrames or RunUntil. Results are read from the widgets themselves, such as label
 * text, position, fade and alpha, so the feed and mark tests run frames between a change and its
 * check. Number formatting needs no scene and is a plain table of cases.
 */
#include "engine/base/files.h"
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/tools/strings_utility.h"
#include "game/localization/localization_manager.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/marks/screen/ui_mark_view.h"
#include "game/ui/hud/danger_indicator.h"
#include "game/ui/hud/in_game_log_manager.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Feed : public test::UiTest {
protected:
    Feed() : feed_(Make<InGameLogManager>()) {
        // Both tables get the same row, so the result does not depend on which language is in use.
        // The key is the finished sentence, quotes included, not the quest name alone.
        for (const char* table : {"EnLocalizationFile.txt", "RuLocalizationFile.txt"}) {
            engine::WriteFile(content_ / table, "'Rescue' complete!;Done\n");
        }
        Make<LocalizationManager>();
        Make<PoolManager>();
        feed_.TextSample = Make<engine::Widget>("Line").Host().Add<engine::Label>();
        engine::Resources::Publish("Line", feed_.TextSample->Host());
        feed_.InGameLogPanel = canvas_;
        feed_.StartTextPosition = AddBox(*canvas_, {}).Get<engine::Widget>();
        feed_.StartedShowTime = 0.5f;
        feed_.MessageLifeTime = 3;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const auto& label : canvas_->FindAllInChildren<engine::Label>()) lines.push_back(label->Text);
        return lines;
    }

    InGameLogManager& feed_;
};

TEST_F(Feed, ShowsLinesInTurnAndKeepsThree) {
    for (const char* amount : {"1", "2", "3", "4"}) feed_.RegisterNewMessage(MessageType::Money, amount);
    // A line is due about every 0.5 s: at 0.7 s one has appeared, and by 2.3 s all four have, the
    // fourth pushing out the first because three are kept. The last one appears near 2.0 s and
    // lives 3 s, so at 5.3 s no pooled label is in use.
    RunSeconds(0.7f);
    EXPECT_THAT(Shown(), ElementsAre("1 money"));
    RunSeconds(1.6f);
    EXPECT_THAT(Shown(), ElementsAre("2 money", "3 money", "4 money"));
    RunSeconds(3);
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount(), 0);
}

TEST_F(Feed, HoldsALineWhilePausedAndTranslatesItWhole) {
    // The idle second outlasts the 0.5 s wait between lines, so once time moves again the held
    // line can show within a few frames.
    RunSeconds(1);
    Time::SetScale(0);
    feed_.RegisterNewMessage(MessageType::QuestFinished, "Rescue");
    RunSeconds(1);
    EXPECT_THAT(Shown(), ElementsAre());
    Time::SetScale(1);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre("Done"));
}

using Hud = test::UiTest;

TEST_F(Hud, DangerPulsesOnlyWhileActive) {
    Object& host = Object::Create();
    // The host stays off until Panel is set, so the component first becomes active with its field
    // filled.
    host.SetActive(false);
    auto& danger = host.Add<DangerIndicator>();
    danger.Panel = AddBox(*canvas_, {});
    host.SetActive(true);
    EXPECT_FALSE(danger.Panel->IsActive());

    danger.Activate();
    // A reference, not a copy, because the lambdas below must see the value change from frame to
    // frame.
    const float& fade = danger.Panel->Get<engine::Image>().Fade;
    EXPECT_TRUE(RunUntil([&] { return fade == 0; }, 1.2f));
    EXPECT_TRUE(RunUntil([&] { return fade == 1; }, 1.2f));
}

TEST_F(Hud, AMarkSitsOnItsTargetOrAtTheEdgeTowardsIt) {
    auto& marks = Make<UIMarkManager>();
    marks.m_Camera = Make<engine::Camera>();
    marks.m_MarkParent = canvas_;
    marks.m_MarksData = Asset::Create<MarkListBase>();
    marks.m_MarksData->Add({.markType = "Kill", .hideDistance = 3});
    marks.m_UIMarkSimplePrefab = AddBox(Object::Create(), {}).Add<UIMarkViewBase>();
    marks.m_UIMarkSimplePrefab->m_Image = marks.m_UIMarkSimplePrefab->Host().Find<engine::Image>();
    marks.m_UIMarkSimplePrefab->m_CanvasGroup = marks.m_UIMarkSimplePrefab->Host().Add<engine::FadeGroup>();
    const auto mark = marks.AddDinamicMark(Object::Create("Target"), "Kill");

    // The screen centre is (960, 540). A target out of view is held four fifths of the way from
    // the centre to the border: 960 + 768 = 1728 across, 540 + 432 = 972 up. The last target is
    // behind the camera and a little to the left; a bare perspective division would mirror it to
    // the right, yet the mark must go left, to 192.
    const std::pair<Vec3, Vec2> cases[] = {
        {{0, 0, 50}, {960, 540}}, {{90, 0, 10}, {1728, 540}}, {{0, 90, 10}, {960, 972}}, {{-1, 0, -10}, {192, 540}}};
    for (const auto& [target, onScreen] : cases) {
        mark->Target->SetPosition(target);
        RunFrames();
        EXPECT_LT(Distance(mark->mark->Host().Position().XY(), onScreen), 0.1f) << onScreen.x;
        EXPECT_EQ(mark->mark->m_CanvasGroup->Alpha, 1);
    }
    // This is inside the hideDistance of 3, so the mark turns transparent but still exists and can
    // be read.
    mark->Target->SetPosition({0, 0, 2});
    RunFrames();
    EXPECT_EQ(mark->mark->m_CanvasGroup->Alpha, 0);
}

class QuestMark : public test::UiTest {
protected:
    QuestMark() {
        marks_.m_Camera = Make<engine::Camera>();
        Object& root = view_.Host();
        view_.m_Image = root.Find<engine::Image>();
        view_.m_CanvasGroup = root.Add<engine::FadeGroup>();
        view_.m_DistanceLabel = root.CreateChild("Distance").Add<engine::Label>();
        view_.m_ColorA = Asset::Create<PaletteColor>();
        view_.m_ColorA->color = Color::Black();
        view_.m_ColorB = Asset::Create<PaletteColor>();
        view_.m_ColorB->color = Color(1, 0.5f, 0);
        marks_.m_StaticMark.mark = view_;
        marks_.SetTargetStaticMark(Object::Create("Target"));
        marks_.ActivateStaticMark(true);
    }

    // Members are initialised before the constructor's body runs, so both components exist by the
    // time it wires them together.
    UIMarkManager& marks_ = Make<UIMarkManager>();
    UIMarkView& view_ = AddBox(*canvas_, {}).Add<UIMarkView>();
};

TEST_F(QuestMark, ReadsWholeMetresAheadAndHidesNearItsTarget) {
    // Without a player, distances run from a point half a metre in front of the camera.
    marks_.TargetStaticMark()->SetPosition({0, 0, 58.4f});
    // 58.4 less the half metre is 57.9, and the label reads 57: the distance is cut to whole
    // metres, not rounded.
    RunFrames();
    EXPECT_EQ(view_.m_DistanceLabel->Text, "57 M");
    EXPECT_LT(Distance(view_.Host().Position().XY(), {960, 540}), 0.1f);
    EXPECT_EQ(view_.m_CanvasGroup->Alpha, 1);

    marks_.TargetStaticMark()->SetPosition({0, 0, 3});
    RunFrames();
    EXPECT_EQ(view_.m_CanvasGroup->Alpha, 0);
    // At 2.5 m the default minimum hides the mark. Lowering it to 0 brings the mark back at the
    // same distance, which ties the hiding to this field.
    marks_.m_StaticMark.MinDistanceView = 0;
    RunFrames();
    EXPECT_EQ(view_.m_CanvasGroup->Alpha, 1);
    EXPECT_EQ(view_.m_DistanceLabel->Text, "2 M");
}

TEST_F(QuestMark, PulsesFromTheFirstColourToTheSecondAndNoFurther) {
    const std::pair<float, Color> cases[] = {
        {0.25f, Color(0.25f, 0.125f, 0)}, {2, Color(1, 0.5f, 0)}, {-1, Color::Black()}};
    for (const auto& [shade, color] : cases) {
        // A constant curve fixes the blend whatever the time. A shade of 0.25 gives a quarter of
        // the second colour, while 2 and -1 are held to the two end colours.
        view_.m_Curve = engine::Curve::Constant(shade);
        RunFrames();
        EXPECT_EQ(view_.m_Image->Color, color) << shade;
    }
}

TEST(FormatNumber, ShortensAndRoundsHalvesUp) {
    // Negative numbers and those below ten thousand stay plain. 123455 is the half case: 123.455
    // has no exact binary form, yet it must round up to 123.46. Thousands keep their trailing
    // zeros, as in 100.00, but whole millions drop them, as in 2M.
    const std::pair<int, const char*> cases[] = {
        {-20000, "-20000"}, {9999, "9999"},  {12045, "12.045"}, {100000, "100.00"},    {123455, "123.46"},
        {1234567, "1.23M"}, {2000000, "2M"}, {10000000, "10M"}, {123456789, "123.5M"}, {2147483647, "2147.5M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(StringsUtility::FormatNumber(number), text);
}

}  // namespace
}  // namespace game
