/*
 * Holds a button down for set times to count its repeated clicks, and switches watched objects on
 * and off to follow a panel as it fades.
 */
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "game/ui/hud/button_repeat.h"
#include "game/ui/hud/ui_panel_hide.h"
#include "tests/support/ui_test.h"

namespace {

using namespace engine;
using namespace game;

class HudBehaviours : public test::UiTest {};

// The first repeat comes between 0.9 and 1.1 s. Ten clicks at 3.05 s are the tap's own and nine
// repeats, which fits one at 1 s and then one every 0.25 s up to 3.0 s.
TEST_F(HudBehaviours, AHeldRepeatButtonClicksAfterItsDelayThenAtTheCurvesInterval) {
    struct Case {
        float Held;  ///< seconds
        int Clicks;  ///< the tap's own and the repeats
    };
    const Case cases[] = {{0.9f, 1}, {1.1f, 2}, {3.05f, 10}};
    for (const Case& each : cases) {
        Object& box = AddBox(*canvas_, {100, 100, 200, 100});
        int clicks = 0;
        box.Add<Button>().Clicked.Add(&box.Get<Button>(), [&] { ++clicks; });
        box.Add<ButtonRepeat>();
        RunFrames(1);
        Touch({200, 150});
        RunSeconds(each.Held);
        Lift();
        // A further second after the finger lifts shows that no repeat is still to come.
        RunSeconds(1);
        EXPECT_EQ(clicks, each.Clicks) << each.Held;
        // The next box takes the same spot and must get the touch alone. This also removes the
        // listener before the `clicks` it refers to goes out of scope.
        box.DestroyNow();
    }
}

// One shown object is enough to hide the panel, and all must be off for it to return. Coming back
// takes half a second: alpha is 0.5 after 0.25 s and 1 by 0.55 s, and pointers are stopped again
// already on the way.
TEST_F(HudBehaviours, AFadingPanelHidesWhileAWatchedObjectIsShown) {
    Object& panel = canvas_->CreateChild("Panel");
    auto& group = panel.Add<FadeGroup>();
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    second.SetActive(false);
    panel.Add<UIPanelHide>().m_ObservObjects = {first, second};
    RunSeconds(0.3f);
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_FALSE(group.StopsPointers);

    // Both switches happen between two frames, so the panel never sees a moment with neither
    // object shown and must not begin to return.
    first.SetActive(false);
    second.SetActive(true);
    RunSeconds(0.3f);
    EXPECT_EQ(group.Alpha, 0);

    second.SetActive(false);
    RunSeconds(0.25f);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    EXPECT_TRUE(group.StopsPointers);
    RunSeconds(0.3f);
    EXPECT_EQ(group.Alpha, 1);
}

}  // namespace
