#pragma once

#include "engine/input/input_feed.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace test {

/// A running engine with one canvas, on a screen where a unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() {
        engine::Screen::SetSize(1920, 1080);
        canvas_ = Make<engine::Canvas>("Canvas").Host();
    }

    /// A plain image that stops pointers, placed from its parent's bottom left corner.
    static engine::Object& AddBox(engine::Object& parent, engine::Rect area) {
        engine::Object& box = parent.CreateChild("Box");
        auto& widget = box.Add<engine::Widget>();
        widget.AnchorMin = widget.AnchorMax = widget.Pivot = {};
        widget.ExtraSize = area.Size();
        widget.SetOffset(area.Min());
        box.Add<engine::Image>().StopsPointers = true;
        return box;
    }

    static void Touch(engine::Vec2 position, int finger = 0) {
        engine::InputFeed::PutFinger(finger, position);
        RunFrames();
    }
    static void Lift(int finger = 0) {
        engine::InputFeed::LiftFinger(finger);
        RunFrames();
    }
    static void Tap(engine::Vec2 position) {
        Touch(position);
        Lift();
    }
    static void Press(engine::Key key) {
        for (const bool down : {true, false}) {
            engine::InputFeed::SetKey(key, down);
            RunFrames();
        }
    }

    engine::Ref<engine::Object> canvas_;
};

}  // namespace test
