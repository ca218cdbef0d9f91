/*
 * Drives visual effects through the frame loop and checks which clock each follows, what it leaves
 * behind when switched off, and when it starts and stops. Effects are mostly added to a sleeping
 * box and set up before it wakes, so that their first enabling sees complete settings. Times are
 * chosen to fall between two expected changes, which leaves room for whole frames. The last case
 * feeds mouse input at a model in front of a camera instead.
 */
#include "engine/input/input_feed.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/ui/groups.h"
#include "engine/ui/sprite.h"
#include "game/ui/effects/button_lighting_effect.h"
#include "game/ui/effects/color_animations.h"
#include "game/ui/effects/particle_effects.h"
#include "game/ui/effects/presentation_ui_component.h"
#include "game/ui/effects/rotate.h"
#include "game/ui/effects/rotate_3d.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

using engine::Time;

class UiEffects : public test::UiTest {
protected:
    /// A box below the canvas with the component, set up by `setUp` before it wakes.
    template <class T, class SetUp>
    T& Effect(SetUp setUp) {
        Object& box = AddBox(*canvas_, {0, 0, 100, 100});
        box.SetActive(false);
        T& effect = box.Add<T>();
        setUp(effect);
        box.SetActive(true);
        return effect;
    }
    template <class T>
    T& Effect() {
        return Effect<T>([](T&) {});
    }
};

// Scale 0 stops game time only. The gradient and the fade to grey must still move during the half
// second, while the light and the rotation hold their values until the scale is back at 1.
TEST_F(UiEffects, WhilePausedTheRealTimeEffectsGoOnAndTheGameTimeOnesRest) {
    Time::SetScale(0);
    auto& gradient = Effect<UIGradient>([](UIGradient& effect) {
        effect.m_Gradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
    });
    auto& grey = Effect<UIColorBlackWhite>([](UIColorBlackWhite& effect) {
        effect.m_Shader = engine::Asset::Create<engine::OverlayShader>();
        effect.m_Shader->Finish = engine::OverlayFinish::Grey;
    });
    // This component sits on the same object as the grey effect and moves its mixFactor, which the
    // effect then passes on to the material.
    auto& fading = grey.Host().Add<BlackWhiteAmimation>();
    fading.SetBlackWhite(true);
    auto& light = Effect<ButtonLightingEffect>(
        [](ButtonLightingEffect& effect) { effect.material = engine::Asset::Create<engine::Material>(); });
    auto& turning = Make<Rotate>();
    // Lets the effects write their first values before the starting ones are noted; otherwise the
    // first write would look like a change during the pause.
    RunFrames(2);
    const float brightness = light.material->Values.GetFloat(engine::OverlayShader::kBrightness);
    const Quat facing = turning.Host().Rotation();

    RunSeconds(0.5f);
    EXPECT_GT(gradient.Host().Get<engine::Image>().Color.r, 0.2f);
    EXPECT_GT(grey.mixFactor, 0.2f);
    EXPECT_NEAR(grey.Host().Get<engine::Image>().Material->Values.GetFloat(engine::OverlayShader::kMixFactor),
                grey.mixFactor, 0.02f)
        << "the material follows, a frame behind at most";
    EXPECT_EQ(light.material->Values.GetFloat(engine::OverlayShader::kBrightness), brightness);
    EXPECT_EQ(turning.Host().Rotation(), facing);

    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_NE(light.material->Values.GetFloat(engine::OverlayShader::kBrightness), brightness);
    EXPECT_NE(turning.Host().Rotation(), facing);
}

// The effect replaces the graphic's material while it is enabled and remembers the one it found.
// Losing that would leave the graphic with the effect's material for good.
TEST_F(UiEffects, AColourEffectGivesTheGraphicItsOwnMaterialBackWhenTakenOff) {
    Object& box = AddBox(*canvas_, {0, 0, 100, 100});
    auto& own = engine::Asset::Create<engine::Material>();
    box.Get<engine::Image>().Material = own;
    auto& shine = box.Add<UIColorShine>();
    shine.m_Shader = engine::Asset::Create<engine::OverlayShader>();
    shine.m_Shader->Finish = engine::OverlayFinish::Shine;
    // The effect was added to an active box, so it was enabled before it had a shader. Switching
    // it off and on makes it start again with the shader in place.
    shine.SetEnabled(false);
    shine.SetEnabled(true);
    EXPECT_NE(box.Get<engine::Image>().Material, own);
    shine.SetEnabled(false);
    EXPECT_EQ(box.Get<engine::Image>().Material, own);
}

// With a delay of 0.3 s and a speed of 2 the way in takes half a second. At 0.25 s nothing shows,
// at 0.55 s about half the way is done, and at 1.05 s it is over.
TEST_F(UiEffects, AnElementWaitsItsDelayThenFadesAndSlidesIntoPlace) {
    auto& config = engine::Asset::Create<PresentationConfig>();
    config.config = {.animationSpeed = 2, .axis = PresentationConfig::MoveAxis::Y, .deltaPosition = -40};
    auto& element = Effect<PresentationUIComponent>([&](PresentationUIComponent& effect) {
        effect.Host().Add<engine::FadeGroup>();
        effect.m_Config = config;
    });
    element.SetActivationDelay(0.3f);
    // Read before any frame runs, while the element is still at its place. Taken later, it could
    // include the shift of -40 and the final comparison would be wrong.
    const float place = element.Host().LocalPosition().y;
    const auto& group = element.Host().Get<engine::FadeGroup>();
    RunSeconds(0.25f);
    EXPECT_EQ(group.Alpha, 0);
    RunSeconds(0.3f);
    EXPECT_GT(group.Alpha, 0);
    EXPECT_LT(group.Alpha, 1);
    EXPECT_LT(element.Host().LocalPosition().y, place) << "it comes up from below";
    RunSeconds(0.5f);
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_EQ(element.Host().LocalPosition().y, place) << "to where it was placed";
}

// The round lasts 0.2 + 0.5 = 0.7 s. The looks fall at 0.1, 0.4, 0.6 and 0.8 s, so the frames must
// change at 0.2 and start over at 0.7; equal times of 0.2 s would already show the first frame
// again before 0.6.
TEST_F(UiEffects, AGifShowsEachFrameForItsOwnTime) {
    auto& first = engine::Asset::Create<engine::Sprite>();
    auto& second = engine::Asset::Create<engine::Sprite>();
    auto& gif = Effect<GifAnimator>([&](GifAnimator& effect) {
        effect.m_TargetImage = effect.Host().Get<engine::Image>();
        effect.m_Images = {{first, 0.2f}, {second, 0.5f}};
    });
    RunSeconds(0.1f);
    EXPECT_EQ(gif.m_TargetImage->Sprite, first);
    RunSeconds(0.3f);
    EXPECT_EQ(gif.m_TargetImage->Sprite, second);
    RunSeconds(0.2f);
    EXPECT_EQ(gif.m_TargetImage->Sprite, second) << "the second frame lasts longer";
    RunSeconds(0.2f);
    EXPECT_EQ(gif.m_TargetImage->Sprite, first) << "and then it starts again";
}

TEST_F(UiEffects, ParticlesFlyWhilePausedAndAOneShotStopsEmittingAfterItsDuration) {
    EXPECT_EQ(Effect<UIParticleSystem>().PoolSize(), 56) << "with the settings it is made with";

    Time::SetScale(0);
    auto& sparks = Effect<UIParticleSystem>([](UIParticleSystem& effect) {
        effect.Looping = false;
        effect.Duration = 1;
        effect.Lifetime = 0.5f;
    });
    // The pool is sized from the settings found on waking, so the short life needs far fewer slots
    // than the default 56.
    EXPECT_EQ(sparks.PoolSize(), 6);
    RunSeconds(0.5f);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_GT(sparks.InFlight(), 0);
    // At 1.2 s emission has been over for 0.2 s, but particles born after 0.7 s still have some of
    // their half second left. By 1.8 s even one born at the very end, at 1.0 s, is gone.
    RunSeconds(0.7f);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_GT(sparks.InFlight(), 0) << "those in flight finish their lives";
    RunSeconds(0.6f);
    EXPECT_EQ(sparks.InFlight(), 0);
}

// A drag of 100 pixels turns the model by 50 degrees, half a degree a pixel. Angle gives the size
// of a turn without its direction, so the sign of -50 is not checked. Lying at 180 degrees, the
// same drag must leave the model as it was.
TEST_F(UiEffects, AModelPressedAndDraggedSidewaysTurnsUnlessItLiesUpsideDown) {
    Make<engine::Camera>("Camera");
    const engine::Vec2 middle{960, 540};
    for (const auto& [lying, turned] : {std::pair{0.f, -50.f}, {180.f, 0.f}}) {
        SCOPED_TRACE(lying);
        Object& model = Object::Create("Model");
        model.SetLocalPose({0, 0, 5}, Quat::Euler(0, 0, lying));
        model.Add<engine::BoxCollider>();
        auto& spinner = model.Add<Rotate3D>();
        // The pointer arrives with no movement of its own, and a frame passes before the press, so
        // the 100 pixels below are the whole drag.
        engine::InputFeed::MoveMouse(middle, {});
        RunFrames(1);
        engine::InputFeed::SetKey(engine::Key::MouseLeft, true);
        RunFrames(1);
        ASSERT_TRUE(spinner.IsPressed());
        engine::InputFeed::MoveMouse(middle + engine::Vec2{100, 0}, {100, 0});
        RunFrames(1);
        EXPECT_NEAR(engine::Angle(model.Rotation(), Quat::Euler(0, 0, lying)), std::abs(turned), 0.1f);
        engine::InputFeed::SetKey(engine::Key::MouseLeft, false);
        RunFrames(1);
        EXPECT_FALSE(spinner.IsPressed());
        // The model goes away and a frame passes before the next one is made in the same place;
        // otherwise the press could hit the old one.
        model.Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game
