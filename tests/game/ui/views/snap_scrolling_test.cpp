/*
 * Drives a snapping row of panels through a real scroll view and checks where it settles. The
 * fixture wires view, content and snapper together and calls Init last, once panels, spacing and
 * speeds are set. Each test then moves the content by hand, lets frames run and reads the offsets
 * back.
 */
#include "game/ui/views/snap_scrolling.h"

#include "engine/ui/scroll_view.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

/// Three panels 100 wide, 20 apart, in a row that a 100-wide view shows one at a time.
class SnapRow : public test::UiTest {
protected:
    SnapRow() {
        engine::Object& view = AddBox(*canvas_, {0, 0, 100, 100});
        scroll_ = view.Add<engine::ScrollView>();
        scroll_->Vertical = false;
        engine::Object& content = AddBox(view, {0, 0, 1000, 100});
        scroll_->Content = content.Get<engine::Widget>();
        snap_ = content.Add<SnapScrolling>();
        std::vector<Ref<engine::Object>> panels;
        // The panels all start at x 0, so the spacing the first test sees can only come from Init.
        for (int i = 0; i < 3; ++i) panels.emplace_back(AddBox(content, {0, 0, 100, 100}));
        snap_->SetPanCount(3);
        snap_->SetInstPans(panels);
        snap_->scrollRect = scroll_;
        snap_->panOffset = 20;
        snap_->panPrefab = panels.front()->Get<engine::Widget>();
        snap_->snapSpeed = snap_->scaleSpeed = 10;
        snap_->scaleOffset = 1;
        snap_->Init();
    }

    float ContentX() const { return scroll_->Content->Offset().x; }
    float PanelX(int i) const { return snap_->GetInstPans()[i]->Get<engine::Widget>().Offset().x; }
    Vec3 PanelScale(int i) const { return snap_->GetInstPans()[i]->LocalScale(); }

    Ref<engine::ScrollView> scroll_;
    Ref<SnapScrolling> snap_;
};

TEST_F(SnapRow, InitLaysThePanelsOutAGapApart) {
    EXPECT_EQ(PanelX(0), 0);
    EXPECT_EQ(PanelX(1), 120);
    EXPECT_EQ(PanelX(2), 240);
}

// Panel i is centred when the content stands at -120 * i, so the last stop is -240. From -300 the
// row has to come back by 60, with the view's inertia switched off.
TEST_F(SnapRow, ReleasedPastTheLastPanelItStopsGlidingAndSnapsBack) {
    scroll_->Content->SetOffset({-300, 0});
    RunSeconds(2);
    EXPECT_NEAR(ContentX(), -240, 0.5f);
    EXPECT_EQ(snap_->GetSelectedPanId(), 2);
    EXPECT_FALSE(scroll_->Inertia);
}

TEST_F(SnapRow, TheNearestPanelGrowsTheOthersShrinkAndNothingSnapsWhileDragged) {
    scroll_->Content->SetOffset({-125, 0});
    RunSeconds(2);
    EXPECT_EQ(snap_->GetSelectedPanId(), 1);
    EXPECT_NEAR(ContentX(), -120, 0.5f);
    const std::pair<int, float> scales[] = {{0, 0.8f}, {1, 1.3f}, {2, 0.8f}};
    for (const auto& [panel, scale] : scales) {
        EXPECT_NEAR(PanelScale(panel).x, scale, 0.01f) << panel;
        EXPECT_EQ(PanelScale(panel).z, 0) << panel;
    }

    snap_->Scrolling(true);
    EXPECT_TRUE(scroll_->Inertia);
    // -60 lies halfway between the stops 0 and -120, so a snap in either direction would show as
    // movement.
    scroll_->Content->SetOffset({-60, 0});
    RunSeconds(1);
    EXPECT_EQ(ContentX(), -60);
    snap_->DeInit();
    snap_->Scrolling(false);
    RunSeconds(1);
    EXPECT_EQ(ContentX(), -60) << "a row that is not inited stays put";
}

}  // namespace
}  // namespace game
