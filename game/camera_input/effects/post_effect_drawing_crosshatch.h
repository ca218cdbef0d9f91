#pragma once

#include <optional>

#include "engine/render/image_effect.h"
#include "game/prelude.h"

namespace game {

/// Redraws its camera's picture as a cross-hatched drawing whose lines wobble a little, as a hand would draw them.
class PostEffectDrawingCrosshatch : public engine::ImageEffect {
public:
    static constexpr std::string_view ShaderName = "PostEffect/Drawing_Crosshatch";
    static constexpr float DefaultWidth = 1.5f;  ///< pixels
    /// Seconds after which the time passed to the shader starts again from 0.
    static constexpr float LongestTime = 100;

    float Width = DefaultWidth;  ///< pixels that the lines wobble by

    /// The width of every such effect in play.
    static float ChangeWidth() { return changeWidth_->value_or(DefaultWidth); }
    static void SetChangeWidth(float width) { *changeWidth_ = width; }

    float TimeX() const { return timeX_; }

    static void Describe(Description<PostEffectDrawingCrosshatch>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    float timeX_ = 0;

    static inline engine::RunState<std::optional<float>> changeWidth_;
};

}  // namespace game
