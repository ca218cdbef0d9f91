/*
 * Drives buttons, sliders, scroll views and a recording component with simulated fingers, mouse
 * and keys, and checks which callbacks arrive and in what order. Touch presses a finger or moves
 * one that is already down, Lift releases it, and time is run where a view has to settle. The
 * fixture counts clicks of all its buttons in one counter, so a test that makes several buttons
 * resets it between them.
 */
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_test.h"

namespace engine {
namespace {

// Adds a word to one string for each callback, so a single comparison checks both which events
// came and their order.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerExitHandler,
                 public DragHandler,
                 public DragEndHandler {
public:
    std::string Events;
    // The address from the last press, not a copy, so a test can read how that pointer has changed
    // since.
    const Pointer* Kept = nullptr;

    void OnPointerDown(const Pointer& pointer) override {
        Events += "down ";
        Kept = &pointer;
    }
    void OnPointerUp(const Pointer&) override { Events += "up "; }
    void OnPointerClick(const Pointer&) override { Events += "click "; }
    void OnPointerExit(const Pointer&) override { Events += "exit "; }
    void OnDrag(const Pointer&) override { Events += "drag "; }
    void OnDragEnd(const Pointer&) override { Events += "end "; }
};

class UiPointers : public test::UiTest {
protected:
    Button& AddButton(Object& parent, Rect area) {
        Button& button = AddBox(parent, area).Add<Button>();
        // The button itself is passed as the listener's owner, and the lambda reaches the counter
        // through the fixture.
        button.Clicked.Add(&button, [this] { ++clicks_; });
        return button;
    }

    int clicks_ = 0;
};

TEST_F(UiPointers, EachFingerStaysWithTheWidgetThatItPressed) {
    // Pointers must go on working while game time stands still.
    Time::SetScale(0);
    auto& left = AddBox(*canvas_, {0, 0, 100, 100}).Add<Recorder>();
    auto& right = AddBox(*canvas_, {200, 0, 100, 100}).Add<Recorder>();
    // This box covers its parent but has no handlers, so the press has to climb to the recorder
    // above it.
    AddBox(right.Host(), {0, 0, 100, 100});

    Touch({50, 50}, 0);
    Touch({250, 50}, 1);
    Touch({260, 60}, 0);
    EXPECT_EQ(left.Kept->Position, (Vec2{260, 60}));
    Lift(1);
    Lift(0);
    // The finger leaves its widget but still drags it and releases there; as it is lifted
    // elsewhere, there is no click.
    EXPECT_EQ(left.Events, "down exit drag up end ");
    // The first exit belongs to finger 1 as it lifts, the second to finger 0, which had moved over
    // this widget without pressing it.
    EXPECT_EQ(right.Events, "down up click exit exit ");
    EXPECT_FALSE(left.Kept->IsDown);
}

TEST_F(UiPointers, LosingTheFocusReleasesWithoutAClick) {
    auto& pad = AddBox(*canvas_, {0, 0, 100, 100}).Add<Recorder>();
    Touch({50, 50});
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(pad.Events, "down up exit ");
}

TEST_F(UiPointers, WhatBlocksARealClickDoesNotBlockCode) {
    const std::function<void(Button&)> obstacles[] = {
        [](Button& button) { button.Interactable = false; },
        [](Button& button) { button.SetEnabled(false); },
        [](Button& button) { button.Host().SetActive(false); },
        [](Button& button) { button.Host().SetLocalScale({}); },
        [](Button& button) { button.Host().Parent()->Add<FadeGroup>().Interactable = false; },
        [](Button& button) { button.Host().Parent()->Add<ClipMask>(); },
        [](Button& button) {
            // Added after the button under the same parent, this box lies over it and takes the
            // tap.
            AddBox(*button.Host().Parent(), {0, 0, 100, 100});
        },
    };
    for (const auto& block : obstacles) {
        clicks_ = 0;
        // The panel is smaller than the button, so that a mask on it cuts off the point (50, 50),
        // which is tapped.
        Object& panel = AddBox(*canvas_, {0, 0, 10, 10});
        Button& button = AddButton(panel, {0, 0, 100, 100});
        Tap({50, 50});
        block(button);
        Tap({50, 50});
        button.Click();
        // The first tap counts one, the blocked tap nothing, and the call from code one more. A
        // total of 2 therefore proves both halves.
        EXPECT_EQ(clicks_, 2) << "obstacle " << &block - obstacles;
        // Without this the old panel would still lie on the canvas in the next round.
        panel.DestroyNow();
    }
}

TEST_F(UiPointers, ASliderTellsOfEveryChangeAndOfNothingElse) {
    Slider& slider = AddBox(*canvas_, {100, 0, 200, 50}).Add<Slider>();
    std::vector<float> values;
    slider.Changed.Add(&slider, [&](float value) { values.push_back(value); });

    Touch({150, 25});
    Touch({900, 400});
    Lift();
    slider.SetValue(7);
    slider.SetLimits(0, 0.5f);
    // The press at 150 is (150 - 100) / 200 = 0.25 along, and the far drag is held at 1. Setting 7
    // is held at 1 too, so nothing is told; the new limit then pulls the value down to 0.5.
    EXPECT_THAT(values, testing::ElementsAre(0.25f, 1, 0.5f));
}

TEST_F(UiPointers, DraggingOverAButtonScrollsAndSnapsInsteadOfClicking) {
    auto& view = AddBox(*canvas_, {0, 0, 400, 100}).Add<ScrollView>();
    view.Vertical = false;
    view.PageLength = 400;
    // The button fills the whole content, so the drag has to start on it.
    view.Content = AddButton(view.Host(), {0, 0, 800, 100}).Host().Get<Widget>();

    Touch({350, 50});
    Touch({100, 50});
    Lift();
    RunSeconds(1);
    EXPECT_EQ(clicks_, 0);
    // The drag of 250 to the left passes the middle of a 400 page, and the view comes to rest on
    // the next page, at 400.
    EXPECT_EQ(view.Page(), 1);
    EXPECT_NEAR(view.Scroll(), 400, 1);
}

TEST_F(UiPointers, AScrollViewTellsOfADragOnceAtItsStartAndOnceAtItsEnd) {
    auto& view = AddBox(*canvas_, {0, 0, 400, 100}).Add<ScrollView>();
    view.Vertical = false;
    view.Content = AddBox(view.Host(), {0, 0, 800, 100}).Get<Widget>();
    std::string heard;
    view.DragChanged.Add(&view, [&](bool dragging) { heard += dragging ? "start " : "end "; });

    Touch({350, 50});
    // Two moves follow the press, so that a start told for each move would show.
    Touch({300, 50});
    Touch({250, 50});
    Lift();
    EXPECT_EQ(heard, "start end ");

    // Switched off in the middle of a drag, the view ends it then, and the finger's lift adds nothing.
    heard.clear();
    Touch({350, 50});
    Touch({300, 50});
    view.SetEnabled(false);
    EXPECT_EQ(heard, "start end ");
    // The finger is still down here; switching the view on again must not take the drag up once
    // more.
    view.SetEnabled(true);
    Lift();
    EXPECT_EQ(heard, "start end ");
}

TEST_F(UiPointers, AScrollViewLightsTheMarkerOfItsPageWhetherDraggedOrTurned) {
    auto& view = AddBox(*canvas_, {0, 0, 400, 100}).Add<ScrollView>();
    view.Vertical = false;
    view.PageLength = 400;
    view.Content = AddBox(view.Host(), {0, 0, 1200, 100}).Get<Widget>();
    // The view is off while its markers are put in place, so that enabling it is what lights the
    // first one.
    view.SetEnabled(false);
    Object& row = canvas_->CreateChild("Markers");
    std::vector<Ref<Toggle>> markers;
    // Content of 1200 in pages of 400 makes three pages, with one marker for each.
    for (int page = 0; page < 3; ++page) markers.push_back(row.CreateChild("Marker").Add<Toggle>());
    view.Markers = row;
    const auto lit = [&] {
        std::string shown;
        for (const Ref<Toggle>& marker : markers) shown += marker->IsOn() ? '*' : '.';
        return shown;
    };

    view.SetEnabled(true);
    EXPECT_EQ(lit(), "*..") << "the first page is marked as soon as the view shows";
    Touch({350, 50});
    Touch({100, 50});
    Lift();
    RunSeconds(1);
    ASSERT_NE(view.Page(), 0);
    // Either later page will do after the swipe; what counts is that the lit marker agrees with
    // it.
    EXPECT_EQ(lit(), view.Page() == 1 ? ".*." : "..*") << "after the swipe";
    view.TurnToPage(0);
    // Turning by code must move the light at once, as no frame runs in between.
    EXPECT_EQ(lit(), "*..");
}

TEST_F(UiPointers, AListOfPlainRowsOnAPageMovesByDragWheelAndArrowKeysWhileNothingCoversIt) {
    struct Case {
        const char* name;
        std::function<void()> move;
        // Lays a full-screen box over the page; the list must then stay where it is.
        bool covered = false;
    };
    const auto drag = [] {
        Touch({200, 500});
        Touch({200, 530});
        Touch({200, 560});
        Lift();
    };
    const auto holdDown = [] {
        InputFeed::SetKey(Key::Down, true);
        RunSeconds(0.3f);
        InputFeed::SetKey(Key::Down, false);
    };
    const Case cases[] = {
        {"a drag over a row", drag},
        {"the wheel, towards the user",
         [] {
             InputFeed::MoveMouse({200, 500}, {});
             InputFeed::TurnWheel(-1);
             RunFrames();
         }},
        {"the down arrow, held", holdDown},
        {"the down arrow, under a pop-up", holdDown, true},
    };
    for (const Case& each : cases) {
        Object& page = AddBox(*canvas_, {0, 0, 1920, 1080});  // a page's veil, which keeps pointers from the HUD
        Object& view = AddBox(page, {100, 400, 400, 200});
        // The view and its rows let pointers through, so it is the page behind them that the
        // pointer hits. The list must move all the same.
        view.Get<Image>().StopsPointers = false;
        auto& scroll = view.Add<ScrollView>();
        Object& content = view.CreateChild("Content");
        auto& rows = content.Add<Widget>();
        // Hung from the view's top left corner, the 1000 high content reaches 800 below the 200
        // high view, which leaves room to scroll.
        rows.AnchorMin = rows.AnchorMax = rows.Pivot = {0, 1};
        rows.ExtraSize = {400, 1000};
        scroll.Content = rows;
        for (int row = 0; row < 10; ++row) {
            AddBox(content, {0, static_cast<float>(row) * 100, 400, 90}).Get<Image>().StopsPointers = false;
        }
        if (each.covered) AddBox(*canvas_, {0, 0, 1920, 1080});
        RunFrames();

        each.move();
        RunSeconds(0.5f);
        if (each.covered) {
            EXPECT_EQ(scroll.Scroll(), 0) << each.name;
        } else {
            // The ways of moving cover different distances, so only a lower bound is common to
            // them.
            EXPECT_GT(scroll.Scroll(), 20) << each.name << ": the rows below come up";
        }
        page.DestroyNow();
        // The cover was added after the page, which makes it the canvas's last child.
        if (each.covered) canvas_->Children().back()->DestroyNow();
    }
}

}  // namespace
}  // namespace engine
