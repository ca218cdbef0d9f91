#include "engine/ui/graphic.h"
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
    const auto top = [] { return &Canvas::TopHit({50, 50})->Host(); };
    EXPECT_EQ(top(), &lastArea);

    canvas_->Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(top(), &lastArea);
    canvas_->Get<Canvas>().SetEnabled(true);
    EXPECT_EQ(top(), &area);

    middle.Order = 1;
    EXPECT_EQ(top(), &middleArea);
}

}  // namespace
}  // namespace engine
