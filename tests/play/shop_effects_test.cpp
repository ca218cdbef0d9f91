/*
 * Watches the moving lights of the buttons over time and checks which clock each one follows. The
 * light on the health kit button has to stop with the pause, while the pause menu's shop button
 * and the shine on the buy button go on. A value is read, some time passes, and the value is read
 * again, so the order of reads, taps and waits is what each check rests on.
 */
#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/ui/effects/button_lighting_effect.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;

/// The effects on the shop's buttons, seen through the menu.
class ShopEffects : public test::Playthrough {
protected:
    ShopEffects() { Start(); }

    // The light's travel shows in the third component of this vector, so that one number tells
    // whether it has moved.
    static float LightAt(const ButtonLightingEffect& light) {
        return light.material->Values.GetVector(engine::OverlayShader::kLightTilingOffset).z;
    }
};

TEST_F(ShopEffects, TheShopsButtonsShineWhilePausedAndTheQuickUseLightRestsWithThePause) {
    const auto& light = FindObject("UseHealthKit")->Get<ButtonLightingEffect>();
    const float before = LightAt(light);
    Wait(1);
    EXPECT_NE(LightAt(light), before) << "the light crosses the disc in play";
    Screenshot("shop-effects-hud");

    Tap("MenuButtons/Pause");
    ASSERT_TRUE(GameplayUtils::OnPause());
    const float paused = LightAt(light);
    const engine::Graphic& shopButton = *FindObject("PausePage/Shop")->Get<engine::Button>().Face;
    // Copied by value, because the button is held by reference and its colour changes during the
    // wait.
    const engine::Color glow = shopButton.Color;
    Wait(0.5f);
    EXPECT_EQ(LightAt(light), paused) << "it runs on game time";
    EXPECT_NE(shopButton.Color, glow) << "the menu's shop button glows on real time";

    Tap("PausePage/Shop");
    const auto& card = FindObject("ShopPage/Card")->Get<engine::FadeGroup>();
    // Read right after the tap, while the fade is still under way; the same group has to reach
    // exactly 1 further down.
    EXPECT_LT(card.Alpha, 1) << "the card rises into place";
    // The buy button shows once there is something to buy.
    Tap("Weapons/Viewport/Content/Shotgun/Face");
    const auto& shine = *FindObject("ShopPage/Card/Buy")->FindInChildren<UIColorShine>();
    const float from = shine.shinePositon;
    Wait(0.4f);
    EXPECT_NE(shine.shinePositon, from);
    EXPECT_EQ(card.Alpha, 1);
    const engine::Material& finish = *shine.Host().Get<engine::Image>().Material;
    // The shine writes its place each frame, perhaps before its animation has moved it on.
    EXPECT_NEAR(finish.Values.GetFloat(engine::OverlayShader::kShineLocation), shine.shinePositon, 0.05f);
    Screenshot("shop-effects");
}

TEST_F(ShopEffects, AShineWithoutAGraphicSwitchesItselfOff) {
    Object& bare = Object::Create("Bare");
    EXPECT_FALSE(bare.Add<UIColorShine>().IsEnabled());
}

}  // namespace
}  // namespace game
