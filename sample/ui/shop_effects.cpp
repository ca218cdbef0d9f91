#include "sample/ui/shop_effects.h"

#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "game/ui/effects/button_lighting_effect.h"
#include "game/ui/effects/color_animations.h"
#include "game/ui/effects/presentation_ui_component.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "game/ui/views/buy_button_view.h"
#include "sample/prelude.h"
#include "sample/ui/hud_frame.h"

namespace sample::ui {
namespace {

// The light that crosses each buy button: a slanted band, once every few seconds.
constexpr int kLightAngle = 20;  ///< degrees
constexpr float kLightBrightness = 0.45f;
constexpr float kLightSeconds = 2.5f;
constexpr float kLightDelayStep = 0.4f;  ///< between one button's first sweep and the next one's
constexpr Vec2 kLightFrom{-1.2f, 0}, kLightTo{1.2f, 0};

// The shine over the menu's shop button runs across it in the first part of each turn of its curve.
constexpr float kShineWidth = 0.12f;
constexpr float kShineEmission = 0.35f;
constexpr float kShineSpeed = 0.5f;  ///< turns a second

// The shop's cards rise into place as the page opens.
constexpr float kCardRise = 40;  ///< units
constexpr float kCardSpeed = 3;  ///< of the fade a second

OverlayShader& ShaderOf(const std::string& name, OverlayFinish finish) {
    return SharedAsset<OverlayShader>("Shaders/UI/" + name, [&](OverlayShader& shader) { shader.Finish = finish; });
}

void AddButtonLight(Button& button, int index) {
    Graphic& face = *button.Face;
    Material& light = SharedAsset<Material>(fmt::format("Materials/UI/ButtonLight{}", index), [](Material& material) {
        material.Shader = ShaderOf("ButtonLight", OverlayFinish::LightSweep);
    });
    face.Material = light;
    auto& effect = face.Host().Add<ButtonLightingEffect>();
    effect.material = light;
    effect.angle = kLightAngle;
    effect.brightness = kLightBrightness;
    effect.startOffset = kLightFrom;
    effect.endOffset = kLightTo;
    effect.duration = kLightSeconds;
    effect.delay = kLightDelayStep * static_cast<float>(index);
    // Bright in the middle of its way across, dark at both ends.
    effect.brightCurve = Curve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
}

void AddShine(Button& button) {
    Graphic& face = *button.Face;
    auto& shine = face.Host().Add<UIColorShine>();
    shine.m_Shader = ShaderOf("Shine", OverlayFinish::Shine);
    shine.shineWidth = kShineWidth;
    shine.shineEmission = kShineEmission;
    auto& animation = face.Host().Add<ShineAnimation>();
    animation.speed = kShineSpeed;
    animation.animCurve = Curve::Polyline({{0, -0.2f}, {0.6f, 1.2f}, {1, 1.2f}});
    animation.animCurve.Wrap = CurveWrap::Loop;
}

void AddRise(Object& card) {
    card.FindOrAdd<FadeGroup>();
    auto& rise = card.Add<PresentationUIComponent>();
    rise.m_Config = SharedAsset<PresentationConfig>("UI/ShopCardRise", [](PresentationConfig& config) {
        config.config.axis = PresentationConfig::MoveAxis::Y;
        config.config.deltaPosition = -kCardRise;
        config.config.animationSpeed = kCardSpeed;
    });
}

}  // namespace

void AddShopEffects() {
    Object& canvas = GameCanvas();
    AddShine(canvas.FindChild("PausePage/Shop")->Get<Button>());

    int index = 0;
    for (const Ref<BuyButtonView>& price : canvas.FindChild("ShopPage")->FindAllInChildren<BuyButtonView>()) {
        AddButtonLight(*price->m_Button, index++);
        AddRise(*price->Host().Parent());
    }
}

}  // namespace sample::ui
