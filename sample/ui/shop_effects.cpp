#include "sample/ui/shop_effects.h"

#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/kit/buy_button_view.h"
#include "game/ui/effects/button_lighting_effect.h"
#include "game/ui/effects/color_animations.h"
#include "game/ui/effects/presentation_ui_component.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "game/ui/hud/player_equipment_item_display.h"
#include "sample/prelude.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"

namespace sample::ui {
namespace {

// The light that crosses each quick-use disc, which opens the shop when it is empty: a slanted band every few seconds.
// It runs on game time, so it rests while the game is paused.
constexpr int kLightAngle = 20;  ///< degrees
constexpr float kLightBrightness = 0.8f;
constexpr float kLightSeconds = 2.5f;
constexpr float kLightDelayStep = 0.4f;  ///< between one disc's first sweep and the next one's
constexpr Vec2 kLightFrom{-1.2f, 0}, kLightTo{1.2f, 0};

// The shine that runs across the shop's buy buttons in the first part of each turn of its curve, on real time.
constexpr float kShineWidth = 0.12f;
constexpr float kShineEmission = 0.35f;
constexpr float kShineSpeed = 0.5f;  ///< turns a second

// The menu's shop button glows and dims.
constexpr float kGlowSpeed = 0.6f;  ///< turns a second
constexpr Color kGlowColor = Color::Hex(0x5C6FA8);

// The shop's card rises into place as the page opens.
constexpr float kCardRise = 40;  ///< units
constexpr float kCardSpeed = 3;  ///< of the fade a second

void AddLight(Graphic& face, int index) {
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
}

void AddShine(Graphic& face) {
    auto& shine = face.Host().Add<UIColorShine>();
    shine.m_Shader = ShaderOf("Shine", OverlayFinish::Shine);
    shine.shineWidth = kShineWidth;
    shine.shineEmission = kShineEmission;
    auto& animation = face.Host().Add<ShineAnimation>();
    animation.speed = kShineSpeed;
    animation.animCurve = Curve::Polyline({{0, -0.2f}, {0.6f, 1.2f}, {1, 1.2f}});
    animation.animCurve.Wrap = CurveWrap::Loop;
}

void AddGlow(Graphic& face) {
    auto& glow = face.Host().Add<UIGradient>();
    glow.m_Gradient = Gradient::Between(face.Color, kGlowColor);
    glow.speed = kGlowSpeed;
    glow.animCurve = Curve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
    glow.animCurve.Wrap = CurveWrap::Loop;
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
    AddGlow(*canvas.FindChild("PausePage/Shop")->Get<Button>().Face);

    AddRise(*canvas.FindChild("ShopPage/Card"));
    for (const Ref<BuyButtonView>& price :
         canvas.FindChild("ShopPage")->FindAllInChildren<BuyButtonView>(Search::IncludeInactive))
        AddShine(*price->m_Button->Face);

    int index = 0;
    for (const Ref<PlayerEquipmentItemDisplay>& disc : canvas.FindAllInChildren<PlayerEquipmentItemDisplay>())
        AddLight(disc->Host().Get<Image>(), index++);
    if (index == 0) throw Error("the HUD has no quick-use buttons to light");
}

}  // namespace sample::ui
