// Effects that drive values of a renderer's or an image's material over time.
#pragma once

#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Sweeps a shine over the materials of the image and the sprite on its object, then holds it for a second, on game
/// time.
class Shining : public Component {
public:
    static constexpr std::string_view WidthName = "_Width";
    static constexpr std::string_view TimeControllerName = "_TimeController";
    static constexpr float RestSeconds = 1;  ///< the end of a sweep is held this long

    float width = 0.3f;
    float shiningTime = 5;  ///< seconds a sweep takes

    static void Describe(Description<Shining>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Sweep(Ref<engine::Material> material);

    Ref<engine::Image> image;
    Ref<engine::SpriteRenderer> sprite;
};

/// Cycles a highlight ring's progress once every 1 / m_Speed seconds of real time, in the colour of a sprite if set.
class CircleHighlight : public Component {
public:
    static constexpr std::string_view ProgressName = "_Progress";
    static constexpr std::string_view ColorName = "_Color";

    Ref<engine::Renderer> m_Renderer;
    Ref<engine::SpriteRenderer> m_ControlSpriteRender;
    float m_Speed = 1;

    static void Describe(Description<CircleHighlight>& type);

private:
    void OnFrame() override;
};

}  // namespace game
