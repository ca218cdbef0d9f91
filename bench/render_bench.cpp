// The start of the game, with its traffic and HUD, played and drawn without a window.
#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/render/graphics.h"

namespace bench {
namespace {

using engine::Graphics;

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

    // The first frame drawn compiles shaders and uploads the city.
    Graphics::UseOffscreenContext();
    Graphics::DrawFrame(options.Width, options.Height);

    int mostCalls = 0;
    const double seconds = SecondsOf([&] {
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            app.RunFrame();
            Graphics::DrawFrame(options.Width, options.Height);
            mostCalls = std::max(mostCalls, Graphics::LastFrame().DrawCalls);
        }
    });
    return {{"draw_calls", mostCalls}, {"render_fps", kTimedFrames / seconds}};
}

const Measurement kStreetView({"draw_calls", "render_fps"}, MeasureStreetView);

}  // namespace
}  // namespace bench
