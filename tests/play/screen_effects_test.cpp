/*
 * Opens the shop through the pause menu and checks that the effect on the preview camera is
 * switched on and hands its shader the running time, the distortion width and the screen's width.
 */
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "game/camera_input/effects/post_effect_drawing_crosshatch.h"
#include "game/economy/preview/preview_manager.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

/// The shop's preview room, which its camera draws as a cross-hatched sketch.
class ScreenEffects : public test::Playthrough {
protected:
    void OpenShop() {
        Tap("MenuButtons/Pause");
        Tap("PausePage/Shop");
        Wait(0.5f);
    }

    static engine::Camera& PreviewCamera() { return *PreviewManager::Instance()->PreviewCamera; }
};

TEST_F(ScreenEffects, TheShopsPreviewIsDrawnCrossHatchedWithItsTimeWidthAndTheScreensSize) {
    Start();
    OpenShop();
    ASSERT_TRUE(PreviewCamera().IsEnabled());
    const auto& sketch = PreviewCamera().Host().Get<PostEffectDrawingCrosshatch>();
    ASSERT_TRUE(sketch.IsEnabled());
    EXPECT_GT(sketch.TimeX(), 0);
    using engine::ScreenShader;
    // Neither side is read after a further wait, so the shader's value and the effect's own clock
    // belong to the same frame and can be compared exactly.
    EXPECT_EQ(sketch.Values.GetFloat(ScreenShader::kTime), sketch.TimeX());
    EXPECT_EQ(sketch.Values.GetFloat(ScreenShader::kDistortion), PostEffectDrawingCrosshatch::ChangeWidth());
    const engine::Vec4 screen = sketch.Values.GetVector(ScreenShader::kScreenResolution);
    EXPECT_EQ(screen.x, engine::Screen::Width());
    ShootInBothLanguages("screen-effect-sketch");
}

}  // namespace
}  // namespace game
