#pragma once

#include "game/prelude.h"

namespace engine {
class Widget;
}

namespace game {

/// A HUD stress test: posts a line to the feed every second and spins two rectangles every frame.
class TestUI : public Component {
public:
    Ref<engine::Widget> UIObject;
    Ref<engine::Widget> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

    static void Describe(Description<TestUI>& type);

private:
    void OnFrame() override;

    float timer = 0;  ///< seconds of game time to the next line
};

}  // namespace game
