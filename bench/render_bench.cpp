// The start of the game, with its traffic and HUD, played and drawn without a window.
#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/render/graphics.h"
#include "engine/render/lod_group.h"

namespace bench {
namespace {

using engine::Graphics;
using engine::LodGroup;

constexpr int kWarmUpFrames = 20 * 60;  ///< long enough for the streets to fill
constexpr int kTimedFrames = 150;

Figures MeasureStreetView() {
    const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Game", "--seed=1", "--size=1280x720"};
    engine::AppOptions options = *engine::AppOptions::Parse("Uptown", std::size(arguments), arguments);
    options.DataFolder = FreshDataFolder("render");
    engine::App app(options);
    AsAReturningPlayer();
    app.LoadFirstScene();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) app.RunFrame();

    // The first frames drawn compile shaders and upload the city, at every level of detail.
    Graphics::UseOffscreenContext();
    Graphics::DrawFrame(options.Width, options.Height);
    LodGroup::SetInUse(false);
    Graphics::DrawFrame(options.Width, options.Height);
    LodGroup::SetInUse(true);

    // Each frame is drawn twice, with the levels of detail and with every group at its finest, so that both see the
    // same streets; each figure counts the frame's play once.
    int mostCalls = 0;
    int mostCallsWithoutLod = 0;
    double playing = 0, drawing = 0, drawingWithoutLod = 0;
    for (int frame = 0; frame < kTimedFrames; ++frame) {
        playing += SecondsOf([&] { app.RunFrame(); });
        drawing += SecondsOf([&] { Graphics::DrawFrame(options.Width, options.Height); });
        mostCalls = std::max(mostCalls, Graphics::LastFrame().DrawCalls);
        LodGroup::SetInUse(false);
        drawingWithoutLod += SecondsOf([&] { Graphics::DrawFrame(options.Width, options.Height); });
        mostCallsWithoutLod = std::max(mostCallsWithoutLod, Graphics::LastFrame().DrawCalls);
        LodGroup::SetInUse(true);
    }
    return {{"draw_calls", mostCalls},
            {"render_fps", kTimedFrames / (playing + drawing)},
            {"draw_calls_without_lod", mostCallsWithoutLod},
            {"render_fps_without_lod", kTimedFrames / (playing + drawingWithoutLod)}};
}

const Measurement kStreetView({"draw_calls", "render_fps", "draw_calls_without_lod", "render_fps_without_lod"},
                              MeasureStreetView);

}  // namespace
}  // namespace bench
