/*
 * Builds the scene of the device benchmark in code: three tests, the loader for the menu, a page
 * with the progress and a page for a slow device. One object carries the quality manager, the
 * loader and the benchmark, and the tests hang below it. The builder makes each part first and
 * then hands it to a field of the benchmark, which therefore starts with its tests and widgets in
 * place. The result page has to come after the benchmark component, because its button connects
 * straight to it.
 */
#include "sample/scenes/performance_detecting.h"

#include "game/core/shell/load_scene_controller.h"
#include "game/services/quality/cpu_test.h"
#include "game/services/quality/fps_test.h"
#include "game/services/quality/instantiate_test.h"
#include "game/services/quality/performance_detecting.h"
#include "game/services/quality/quality_manager.h"
#include "game/services/quality/waiting_panel_controller.h"
#include "sample/app_services.h"
#include "sample/kit/models.h"
#include "sample/scenes/menu_backdrop.h"
#include "sample/ui/pages.h"
#include "sample/ui/spinner.h"

namespace sample {
namespace {

using namespace ui;

constexpr float kTestSeconds = 1;
constexpr float kFullBarSeconds = 0.5f;  ///< the full bar stays in view before the menu
constexpr int kCrates = 40;              ///< made over the creation test
constexpr int kCratesKept = 12;          ///< on the roof at once
constexpr float kCrateSize = 0.6f;       ///< metres

/// Where the creation test puts its crates: on the roof, right of the game's name.
constexpr Vec3 kDropPoints[] = {{1.5f, 0.3f, 1}, {2.5f, 0.3f, 2}, {3.5f, 0.3f, 1.5f}, {4.5f, 0.3f, 2.5f}};

Object& CrateTemplate() {
    return SharedTemplate("Benchmark/Crate", [](Object& crate) {
        AddModel(crate, SharedMesh("Benchmark/Crate", [](MeshBuilder& mesh) {
                     mesh.Paint(Color::Hex(0xC58B4E)).Box({}, {kCrateSize, kCrateSize, kCrateSize});
                 }));
    });
}

TestGroup FrameRateGroup(Object& tests) {
    auto& test = tests.CreateChild("FpsTest").Add<FpsTest>();
    test.DetectingTime = kTestSeconds;
    return {"FrameRate", {test}};
}

TestGroup CreationGroup(Object& tests) {
    auto& test = tests.CreateChild("InstantiateTest").Add<InstantiateTest>();
    test.DetectingTime = kTestSeconds;
    test.Result = 100;
    // With 40 crates made and no more than 12 kept, at least 28 have to go again before the test
    // is over.
    test.InstantiateObjectsCount = kCrates;
    test.MaxObjectOnScene = kCratesKept;
    test.InstantiateObjects = {CrateTemplate()};
    // Neighbouring points lie 1 m apart along x, so crates 0.6 m wide leave 0.4 m between them,
    // and a centre at 0.3 m puts a crate's underside at height 0.
    for (const Vec3 point : kDropPoints) test.InstantiatePoints.push_back(tests.CreateChild("Point", point));
    return {"Creation", {test}};
}

TestGroup ProcessorGroup(Object& tests) {
    auto& test = tests.CreateChild("CPUTest").Add<CPUTest>();
    test.DetectingTime = kTestSeconds;
    return {"Processor", {test}};
}

Object& AddResultPanel(Object& canvas, PerformanceDetecting& benchmark) {
    Object& page = AddPage(canvas, "Result").Host();
    Object& card = AddCard(page, {1000, 480}, "A SLOW DEVICE", Icon::Info);
    // The insets leave the message 1000 - 2 * 56 = 888 by 480 - 2 * 170 = 140 units, between the
    // title and the button, so a longer text needs a taller card.
    AddText(card, "Message", Inset(56, 170, 56, 170),
            "The game may run slowly on this device. You can play anyway, with the lowest settings.",
            {.Size = 38, .Tint = kDimText, .Wrap = true});
    AnswerEnterKey(
        AddButton(card, "PlayAnyway", Pinned(kBottomRight, {-56, 50}, {420, 100}), Icon::Play, "PLAY ANYWAY", kAccent))
        .Clicked.Connect(benchmark, &PerformanceDetecting::PlayAnyway);
    return page;
}

}  // namespace

// The controller sits on an object of its own beside the panel, not on it: the panel starts
// switched off, and a component on it would be switched off too.
void AddWaitingPanel(Object& canvas, WaitingPanelPlace place) {
    auto& waiting = canvas.CreateChild("Waiting").Add<WaitingPanelController>();
    // Every value but Corner takes the centred area, so a third place needs a branch of its own
    // here.
    const Area area = place == WaitingPanelPlace::Corner ? Pinned(kBottomRight, {-24, 12}, {560, 72})
                                                         : Centred(kBottom, {0, 80}, {500, 72});
    Object& panel = AddPanel(canvas, "PanelWaiting", area);
    // The spinner ends at 24 + 48 = 72, and the caption's inset of 84 leaves a gap of 12 after it.
    AddSpinner(panel, Pinned(kLeft, {24, 0}, {48, 48}));
    AddText(panel, "Caption", Inset(84, 0, 32, 0), "Applying the settings...", {.Size = 30});
    panel.SetActive(false);
    waiting.PanelWaiting = panel;
}

void BuildPerformanceDetectingScene() {
    AddAppServices();
    AddMenuBackdrop();

    Object& flow = Object::Create("Benchmark");
    flow.Add<QualityManager>();
    auto& loader = flow.Add<LoadSceneController>();
    loader.SceneToLoad = Constants::Scenes::Menu;
    loader.Delay = kFullBarSeconds;

    Object& canvas = AddUiRoot();
    Object& page = AddPage(canvas, "Detecting", Color::Clear()).Host();
    // The page in view from the start is switched on here; the result page gets no such call.
    page.SetActive(true);
    AddLabel(page, "Name", Pinned(kLeft, {120, 345}, {900, 210}), "<color=#FFC53D>UP</color>TOWN",
             {.Size = 180, .Alignment = kLeft, .Shadow = true});
    AddText(page, "Caption", Pinned(kLeft, {130, -10}, {780, 50}), "Checking your device...",
            {.Size = 40, .Alignment = kLeft, .Shadow = true});

    Object& tests = flow.CreateChild("Tests");
    auto& benchmark = flow.Add<PerformanceDetecting>();
    // A braced list is evaluated from left to right, so the tests are created in the order in
    // which they are listed.
    benchmark.TestGroups = {FrameRateGroup(tests), CreationGroup(tests), ProcessorGroup(tests)};
    benchmark.MainMenuLoader = loader;
    // The bar ends at 130 + 780 = 910, and the percentage starts at 930 on the same height; move
    // or widen both together.
    benchmark.ProgressBar = AddBar(page, "Progress", Pinned(kLeft, {130, 66}, {780, 48}), kAccent);
    benchmark.ProgressText =
        AddLabel(page, "Percent", Pinned(kLeft, {930, 66}, {200, 48}), "0%", {.Size = 40, .Alignment = kLeft});
    benchmark.Test = AddLabel(page, "Memory", Pinned(kBottomLeft, {130, 60}, {600, 40}), "",
                              {.Size = 30, .Tint = kDimText, .Alignment = kLeft});
    benchmark.ResultPanel = AddResultPanel(canvas, benchmark);
    AddWaitingPanel(canvas, WaitingPanelPlace::Corner);
}

}  // namespace sample
