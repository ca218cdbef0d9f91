/*
 * Feeds the cross-hatch shader its time, line width and screen size in each late frame. OnCreate
 * looks the shader up by name, and OnStart disables the effect if that failed or the device lacks
 * image effects.
 */
#include "game/camera_input/effects/post_effect_drawing_crosshatch.h"

#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/scene/screen.h"
#include "engine/services/device.h"

namespace game {

using engine::ScreenShader;

ENGINE_TYPE(PostEffectDrawingCrosshatch);

void PostEffectDrawingCrosshatch::Describe(Description<PostEffectDrawingCrosshatch>& type) {
    type.Extends<engine::ImageEffect>().Field("Width", &PostEffectDrawingCrosshatch::Width);
}

void PostEffectDrawingCrosshatch::OnCreate() {
    Shader = engine::Resources::Find<ScreenShader>(ShaderName);
    if (!Shader) Log::Error("There is no shader \"{}\"", ShaderName);
}

void PostEffectDrawingCrosshatch::OnStart() {
    if (!engine::Device::SupportsImageEffects() || !Shader) SetEnabled(false);
}

void PostEffectDrawingCrosshatch::OnLateFrame() {
    // The shared width replaces the field every frame, so a width set on one instance doesn't
    // last; SetChangeWidth is the way to change it.
    Width = ChangeWidth();
    timeX_ += Time::Delta();
    if (timeX_ > LongestTime) timeX_ = 0;
    Values.SetFloat(ScreenShader::kTime, timeX_);
    Values.SetFloat(ScreenShader::kDistortion, Width);
    const Vec2 screen = engine::Screen::Size();
    Values.SetVector(ScreenShader::kScreenResolution, {screen.x, screen.y, 0, 0});
}

}  // namespace game
