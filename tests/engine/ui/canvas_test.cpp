/*
 * Puts boxes under several canvases and asks which one a point hits and which widgets a name
 * finds. Both tests build their scene and run frames before the first question.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/widget_search.h"
#include "tests/support/ui_test.h"

namespace engine {
namespace {

using CanvasTest = test::UiTest;

TEST_F(CanvasTest, TheHigherOrderIsOnTopAndOfEqualOrdersTheOneEnabledLast) {
    Object& area = AddBox(*canvas_, {0, 0, 100, 100});
    Canvas& middle = Make<Canvas>("Middle");
    Object& middleArea = AddBox(middle.Host(), {0, 0, 100, 100});
    Canvas& last = Make<Canvas>("Last");
    Object& lastArea = AddBox(last.Host(), {0, 0, 100, 100});
    RunFrames();
    // The lambda asks anew at each call, so every change below must show without another frame.
    const auto top = [] { return &Canvas::TopHit({50, 50})->Host(); };
    EXPECT_EQ(top(), &lastArea);

    canvas_->Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(top(), &lastArea);
    // Switching it on again makes it the last enabled, so it passes both others though it came
    // first.
    canvas_->Get<Canvas>().SetEnabled(true);
    EXPECT_EQ(top(), &area);

    middle.Order = 1;
    EXPECT_EQ(top(), &middleArea);
}

TEST_F(CanvasTest, ShownWidgetsAreTheActiveOnesUnderACanvasOnceEachInHierarchyOrder) {
    Object& second = AddBox(*canvas_, {0, 0, 10, 10});
    Object& first = AddBox(Make<Canvas>("Front").Host(), {0, 0, 10, 10});
    first.Root().SetSiblingIndex(0);
    // This box lies under two canvases, its own and the outer one, yet may be found once.
    Object& nested = AddBox(canvas_->CreateChild("Inner").Add<Canvas>().Host(), {0, 0, 10, 10});
    AddBox(*canvas_, {0, 0, 10, 10}).SetActive(false);
    AddBox(Make<Widget>("NoCanvas").Host(), {0, 0, 10, 10});
    RunFrames();

    std::vector<Object*> found;
    for (const Ref<Widget>& widget : ShownWidgets("Box")) found.push_back(&widget->Host());
    EXPECT_EQ(found, (std::vector<Object*>{&first, &second, &nested}));
    EXPECT_EQ(ShownWidgets("Inner/Box").size(), 1);
}

}  // namespace
}  // namespace engine
