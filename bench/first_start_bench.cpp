// A new player's first start, headless: the menu, the device check that it hands over to, the menu again, and the
// load of the city up to its first frame.

#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/services/remote_config_control.h"

namespace bench {
namespace {

using namespace engine;

constexpr float kPatience = 60;  ///< seconds of the run for each stage

AppOptions FreshOptions() {
    const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Menu", "--seed=1"};
    AppOptions options = *AppOptions::Parse("Uptown", std::size(arguments), arguments);
    options.DataFolder = FreshDataFolder("first-start");
    return options;
}

void RunUntil(App& app, const std::function<bool()>& reached, std::string_view stage) {
    for (float waited = 0; !reached(); waited += Runtime::kFrameSeconds) {
        if (waited > kPatience) throw Error("the first start never reached {}", stage);
        app.RunFrame();
    }
}

bool InScene(std::string_view name) {
    return Scene::Main().Name() == name;
}

Figures MeasureFirstStart() {
    const double seconds = SecondsOf([] {
        App app(FreshOptions());
        app.LoadFirstScene();
        app.RunFrame();
        RunUntil(
            app, [] { return InScene("PerformanceDetecting"); }, "the device check");
        RunUntil(
            app, [] { return InScene("Menu") && TryFindObject("Menu/Play"); }, "the menu");
        game::RemoteConfigControl::Instance()->fullads_enable = 0;
        FindObject("Menu/Play")->Get<Button>().Click();
        RunUntil(
            app, [] { return InScene("Game"); }, "the city");
        app.RunFrame();
    });
    return {{"first_start_s", seconds}};
}

const Measurement kFirstStart({"first_start_s"}, MeasureFirstStart);

}  // namespace
}  // namespace bench
