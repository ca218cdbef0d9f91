/*
 * Drives the crosshatch effect on a camera and checks the values it hands to its shader, the wrap
 * of its clock and its own switch-off. The fixture publishes a shader under the name the effect
 * uses before any effect exists; a helper then adds the effect to a fresh camera, and running
 * frames moves the clock and fills the values.
 */
#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/services/service_settings.h"
#include "game/camera_input/effects/post_effect_drawing_crosshatch.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::ScreenShader;

class CrosshatchTest : public test::EngineTest {
protected:
    CrosshatchTest() {
        engine::Screen::SetSize(1280, 720);
        auto& shader = Asset::Create<ScreenShader>();
        shader.Pass = engine::ScreenPass::Crosshatch;
        engine::Resources::Publish(std::string(PostEffectDrawingCrosshatch::ShaderName), shader);
    }

    static PostEffectDrawingCrosshatch& Sketch() {
        return Make<engine::Camera>().Host().Add<PostEffectDrawingCrosshatch>();
    }
};

TEST_F(CrosshatchTest, PassesItsTimeWidthAndTheScreensSizeAndStartsTheTimeAgainPastAHundred) {
    PostEffectDrawingCrosshatch& sketch = Sketch();
    // Set after the effect was made, so this shows that the shared width reaches a running
    // instance.
    PostEffectDrawingCrosshatch::SetChangeWidth(3);
    RunSeconds(1);
    EXPECT_EQ(sketch.Width, 3) << "the width of all of them";
    EXPECT_NEAR(sketch.TimeX(), 1, 0.05f);
    EXPECT_EQ(sketch.Values.GetFloat(ScreenShader::kTime), sketch.TimeX());
    EXPECT_EQ(sketch.Values.GetFloat(ScreenShader::kDistortion), 3);
    EXPECT_EQ(sketch.Values.GetVector(ScreenShader::kScreenResolution), (engine::Vec4{1280, 720, 0, 0}));
    EXPECT_EQ(sketch.Shader->ValuesOf(sketch.Values).A, (engine::Vec4{sketch.TimeX(), 3, 0, 0}));

    // The clock already stands near 1, so this takes it to about 101. Starting again past 100
    // leaves it below 2.
    RunSeconds(PostEffectDrawingCrosshatch::LongestTime);
    EXPECT_LT(sketch.TimeX(), 2) << "past 100 s it went back to 0";
    EXPECT_TRUE(sketch.IsEnabled());
}

TEST_F(CrosshatchTest, SwitchesItselfOffWhereTheGraphicsCannotDrawIt) {
    // Has to come before the effect is made; its clock then stays at 0.
    engine::ServiceSettings::Current().ImageEffects = false;
    PostEffectDrawingCrosshatch& sketch = Sketch();
    RunFrames(2);
    EXPECT_FALSE(sketch.IsEnabled());
    EXPECT_EQ(sketch.TimeX(), 0);
}

}  // namespace
}  // namespace game
