// Effects that run on real time, so that they go on while the game is paused.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine {
class Graphic;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class UIColorBlackWhite;
class UIColorShine;

/// Moves the band of the shine on its object along a curve.
class ShineAnimation : public Component {
public:
    engine::Curve animCurve = engine::Curve::Linear(0, 0, 1, 1);
    float speed = 1;

    static void Describe(Description<ShineAnimation>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    float t = 0;
    Ref<UIColorShine> m_UIColorShine;
};

/// Eases the graphic on its object into its greys and back.
class BlackWhiteAmimation : public Component {
public:
    float speed = 1;
    float targetFactor = 0;

    void SetBlackWhite(bool on) { targetFactor = on ? 1.f : 0.f; }

    static void Describe(Description<BlackWhiteAmimation>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<UIColorBlackWhite> m_UIColor;
};

/// Runs the colour of the graphic on its object through a gradient, along a curve.
class UIGradient : public Component {
public:
    engine::Gradient m_Gradient;
    engine::Curve animCurve = engine::Curve::Linear(0, 0, 1, 1);
    float speed = 1;

    static void Describe(Description<UIGradient>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    float t = 0;
    Ref<engine::Graphic> m_Graphic;
};

struct GifImage {
    Ref<engine::Sprite> Frame;
    float Delay = 0.1f;  ///< seconds

    static void Describe(Description<GifImage>& type);
};

/// Plays a list of pictures on an image, each for its own time, round and round.
class GifAnimator : public Component {
public:
    Ref<engine::Image> m_TargetImage;
    std::vector<GifImage> m_Images;

    static void Describe(Description<GifAnimator>& type);

private:
    void OnEnable() override { frames = StartRoutine(SwitchFrame()); }
    void OnDisable() override { frames.Stop(); }
    Routine SwitchFrame();

    engine::RoutineHandle frames;
};

}  // namespace game
