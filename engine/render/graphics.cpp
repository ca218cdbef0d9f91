#include "engine/render/graphics.h"

#include "engine/base/run_state.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/overlay.h"
#include "engine/render/scene_painter.h"

namespace engine {
namespace {

/// A device, with the context that must outlive it when that is our own.
struct Backend {
    explicit Backend(bool offscreen) : Context(offscreen ? std::make_unique<gl::OffscreenContext>() : nullptr) {}

    std::unique_ptr<gl::OffscreenContext> Context;
    gl::GlDevice Device;
    ScenePainter Painter{Device};
};

struct GraphicsState {
    std::unique_ptr<engine::Backend> Backend;
    bool DrawsEveryFrame = false;
    std::function<void(Overlay&)> OverlaySource;
    engine::Overlay Overlay;
    FrameStats LastFrame;
};

RunState<GraphicsState> state;

void Draw(int width, int height, Device::Output output) {
    Backend& backend = *state->Backend;
    backend.Device.BeginFrame(width, height, output);
    backend.Painter.PaintCameras({static_cast<float>(width), static_cast<float>(height)});
    state->Overlay.Clear();
    if (state->OverlaySource) state->OverlaySource(state->Overlay);
    state->LastFrame = backend.Device.EndFrame(state->Overlay);
}

void UseBackend(bool offscreen) {
    Graphics::ReleaseContext();
    state->Backend = std::make_unique<Backend>(offscreen);
    state->DrawsEveryFrame = true;
}

}  // namespace

void Graphics::UseCurrentContext() {
    UseBackend(false);
}

void Graphics::UseOffscreenContext() {
    UseBackend(true);
}

void Graphics::ReleaseContext() {
    if (!state.IfUsed()) return;
    state->Backend.reset();
    state->DrawsEveryFrame = false;
}

void Graphics::DrawFrame(int width, int height) {
    if (!state->DrawsEveryFrame || width <= 0 || height <= 0) return;
    Draw(width, height, state->Backend->Context ? Device::Output::Memory : Device::Output::Window);
}

Bitmap Graphics::Capture(int width, int height) {
    if (!state->Backend) state->Backend = std::make_unique<Backend>(true);
    Draw(width, height, Device::Output::Still);
    return state->Backend->Device.ReadBack();
}

void Graphics::SetOverlaySource(std::function<void(Overlay&)> source) {
    state->OverlaySource = std::move(source);
}

FrameStats Graphics::LastFrame() {
    return state->LastFrame;
}

}  // namespace engine
