#include "engine/render/graphics.h"

#include <cstring>

#include "engine/base/child_process.h"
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

/// Whether this process has loaded a graphics driver, which stays loaded, with its threads, to the end.
bool driverIsLoaded = false;

void Draw(int width, int height, Device::Output output) {
    Backend& backend = *state->Backend;
    backend.Device.BeginFrame(width, height, output);
    backend.Painter.PaintCameras({static_cast<float>(width), static_cast<float>(height)});
    state->Overlay.Clear();
    if (state->OverlaySource) state->OverlaySource(state->Overlay);
    state->LastFrame = backend.Device.EndFrame(state->Overlay);
}

/// A device, loading the driver first if need be.
std::unique_ptr<Backend> MakeBackend(bool offscreen) {
    driverIsLoaded = true;
    return std::make_unique<Backend>(offscreen);
}

void UseBackend(bool offscreen) {
    Graphics::ReleaseContext();
    state->Backend = MakeBackend(offscreen);
    state->DrawsEveryFrame = true;
}

/// Draws on a context of its own in a copy of the process, which ends with the frame.
Bitmap DrawApart(int width, int height) {
    const std::string frame = RunInChildProcess([&] {
        state->Backend = std::make_unique<Backend>(true);
        Draw(width, height, Device::Output::Still);
        const Bitmap picture = state->Backend->Device.ReadBack();
        const std::span<const Pixel> pixels = picture.Pixels();
        std::string bytes(sizeof(FrameStats) + pixels.size_bytes(), '\0');
        std::memcpy(bytes.data(), &state->LastFrame, sizeof(FrameStats));
        std::memcpy(bytes.data() + sizeof(FrameStats), pixels.data(), pixels.size_bytes());
        return bytes;
    });
    Bitmap picture(width, height);
    const std::span<Pixel> pixels = picture.Edit();
    if (frame.size() != sizeof(FrameStats) + pixels.size_bytes()) throw Error("a drawn frame came back cut short");
    std::memcpy(&state->LastFrame, frame.data(), sizeof(FrameStats));
    std::memcpy(pixels.data(), frame.data() + sizeof(FrameStats), pixels.size_bytes());
    return picture;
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
    if (!state->Backend) state->Backend = MakeBackend(true);
    Draw(width, height, Device::Output::Still);
    return state->Backend->Device.ReadBack();
}

Bitmap Graphics::CaptureApart(int width, int height) {
    // A copy of a process whose driver is loaded would lack the driver's threads.
    return state->Backend || driverIsLoaded ? Capture(width, height) : DrawApart(width, height);
}

void Graphics::SetOverlaySource(std::function<void(Overlay&)> source) {
    state->OverlaySource = std::move(source);
}

FrameStats Graphics::LastFrame() {
    return state->LastFrame;
}

}  // namespace engine
