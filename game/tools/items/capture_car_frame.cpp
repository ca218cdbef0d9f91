#include "game/tools/items/capture_car_frame.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"
#include "game/tools/items/tool_update.h"

namespace game {
namespace {

/// Lets a new model settle for a frame or more before its picture, and the scene after it goes.
constexpr float kSettleSeconds = 0.1f;

/// Takes a picture's transparency from two of the same view, over black and over white: where the two differ, the
/// background shows through, and by how much they differ, how much of it. A pixel over black is its colour times
/// its cover.
engine::Bitmap Matte(const engine::Bitmap& overBlack, const engine::Bitmap& overWhite) {
    engine::Bitmap picture(overBlack.Width(), overBlack.Height());
    const auto black = overBlack.Pixels();
    const auto white = overWhite.Pixels();
    const auto out = picture.Edit();
    for (size_t index = 0; index < out.size(); ++index) {
        const engine::Pixel dark = black[index];
        const engine::Pixel light = white[index];
        const int shown = (light.R - dark.R + light.G - dark.G + light.B - dark.B) / 3;
        const int cover = std::clamp(255 - shown, 0, 255);
        const auto unmix = [cover](std::uint8_t channel) {
            return static_cast<std::uint8_t>(cover == 0 ? 0 : std::min(255, channel * 255 / cover));
        };
        out[index] = {unmix(dark.R), unmix(dark.G), unmix(dark.B), static_cast<std::uint8_t>(cover)};
    }
    return picture;
}

}  // namespace

ENGINE_TYPE(CaptureCarFrame);

void CaptureCarFrame::Describe(Description<CaptureCarFrame>& type) {
    type.Field("camera", &CaptureCarFrame::camera).Method("Capture", &CaptureCarFrame::Capture);
}

void CaptureCarFrame::OnStart() {
    if (!camera) throw engine::InputError("{} has no camera", Host().Path());
    camera->Host().SetActive(false);
}

void CaptureCarFrame::OnFrame() {
    if (!isCapturing_ && engine::Input::WasPressed(engine::Key::Space)) StartRoutine(CaptureModels());
}

Routine CaptureCarFrame::CaptureModels() {
    isCapturing_ = true;
    for (const std::string& path : engine::Resources::InFolder(kModels)) {
        const Ref<Object> model = engine::Resources::Find<Object>(path);
        if (!model) continue;
        Object& copy = model->Clone();
        co_await engine::Seconds(kSettleSeconds);
        Capture(Tool_Update::ItemName(model->Name()));
        copy.DestroyNow();
        co_await engine::Seconds(kSettleSeconds);
    }
    isCapturing_ = false;
}

void CaptureCarFrame::Capture(const std::string& fileName) {
    if (!camera) throw engine::Error("{} has no camera", Host().Path());
    // Nothing draws in edit mode, and a picture of nothing would take the icon's place.
    if (!engine::Runtime::IsPlaying()) throw engine::Error("pictures are taken in play, not by a tool");
    // The camera draws only for these pictures, so that it costs nothing the rest of the time.
    engine::Camera& eye = *camera;
    const auto [clear, background] = std::pair(eye.Clear, eye.Background);
    eye.Clear = engine::ClearMode::SolidColor;
    eye.Host().SetActive(true);
    eye.Background = Color::Black();
    const engine::Bitmap overBlack = engine::Graphics::Capture(kPictureSize, kPictureSize);
    eye.Background = Color::White();
    const engine::Bitmap overWhite = engine::Graphics::Capture(kPictureSize, kPictureSize);
    eye.Host().SetActive(false);
    eye.Clear = clear;
    eye.Background = background;
    SaveTexture(Matte(overBlack, overWhite), fileName);
}

std::string CaptureCarFrame::PathOf(const std::string& fileName) {
    return fmt::format("{}/{}/{}.png", engine::Runtime::Settings().DataFolder, kFolder, fileName);
}

void CaptureCarFrame::SaveTexture(const engine::Bitmap& picture, const std::string& fileName) {
    if (engine::Runtime::Settings().DataFolder.empty()) {
        Log::Error("the picture of {} is not saved: the run has no data folder", fileName);
        return;
    }
    const std::string path = PathOf(fileName);
    try {
        picture.SavePng(path);
        Log::Info("saved {}", path);
    } catch (const engine::Error& failure) {
        Log::Error("the picture of {} is not saved: {}", fileName, failure.what());
    }
}

}  // namespace game
