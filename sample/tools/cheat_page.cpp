/*
 * Builds a hidden page of cheat buttons, the button that opens it and two frame-rate labels.
 * AddDeveloperTools puts the components on one object and AddCheatPage looks up the killer there,
 * so the order of these calls matters. A running index places the buttons, first those of the
 * table and then four with their own wiring. A click calls a method of a component, or switches
 * the page on or off.
 */
#include "sample/tools/cheat_page.h"

#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/ui/label.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/shell/clear_prefs_button.h"
#include "game/tools/cheats/camera_tuning_window.h"
#include "game/tools/cheats/cheat_manager.h"
#include "game/tools/cheats/fps_counter.h"
#include "game/tools/cheats/player_killer.h"
#include "game/tools/cheats/test_ui.h"
#include "game/tools/cheats/tests_helper.h"
#include "sample/tools/practice_post.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace ui;

constexpr Vec2 kCheatButton{300, 72};
// Buttons 72 high at this pitch leave 12 between the rows.
constexpr float kCheatPitch = 84;
constexpr int kCheatColumns = 2;
/// Low between the stick and the advertisement, where no bar, feed line or dialog of play reaches.
constexpr float kReadOutX = -400;
constexpr float kReadOutBottom = 16;
constexpr Vec2 kReadOut{200, 56};

/// A cheat's button, by name and text, and the action that it calls.
struct Cheat {
    const char* Name;
    Icon Face;
    const char* Text;
    // Called without arguments, so a cheat that needs a value can't go into the table as it is.
    void (CheatManager::*Action)();
};

constexpr Cheat kCheats[] = {
    {"Money", Icon::Coin, "+ MONEY", &CheatManager::AddMoney},
    {"Gems", Icon::Gem, "+ GEMS", &CheatManager::AddGems},
    {"Health", Icon::Heart, "+ HEALTH", &CheatManager::AddHealth},
    {"Experience", Icon::Star, "+ EXPERIENCE", &CheatManager::AddExperience},
    {"Stamina", Icon::Bolt, "STAMINA", &CheatManager::ResetStamina},
    {"Camera", Icon::Camera, "CAMERAS", &CheatManager::ChangeCameraConfig},
    {"Teleport", Icon::Pin, "TO THE MARK", &CheatManager::Teleport},
    {"Task", Icon::Check, "COMPLETE TASK", &CheatManager::CompleteTask},
};

// Cells fill row by row from the top. Index 3 is column 1 of row 1, at x = 160 and y = -174.
// Taking off 0.5 centres two columns; another number of columns needs another offset.
Area CheatCell(int index) {
    const int column = index % kCheatColumns;
    const int row = index / kCheatColumns;
    return Pinned(kTop, {(column - 0.5f) * (kCheatButton.x + 20), -90 - row * kCheatPitch}, kCheatButton);
}

void AddCheatPage(Object& managers) {
    Object& displays = Sheet(HudSheet::Displays);
    constexpr int kOtherCells = 4;  // the kill, the camera's tuning, the preferences' wipe and the close buttons
    // Rounds up, so that a last, half-filled row still counts: 8 cheats and 4 others give 13 / 2 =
    // 6 rows and a page 624 high. A button added by hand below must be counted in kOtherCells for
    // the page to grow with it.
    const int rows = (std::ssize(kCheats) + kOtherCells + kCheatColumns - 1) / kCheatColumns;
    Object& page =
        AddPanel(displays, "CheatPage", Centred(kCentre, {0, 40}, {2 * kCheatButton.x + 60, 120 + rows * kCheatPitch}));
    AddText(page, "Title", Pinned(kTop, {0, -20}, {500, 50}), "CHEATS", {.Size = 40, .Tint = kAccent});
    page.SetActive(false);

    auto& cheats = managers.CreateChild("CheatManager").Add<CheatManager>();
    cheats.cheatPanel = page;
    // Used without a check, so a CameraManager has to be in a scene before this runs.
    const auto& camera = *FindInScenes<CameraManager>();
    cheats.FirstConfig = camera.OneCameraConfig;
    cheats.SecondConfig = camera.TwoCamerasConfig;
    int index = 0;
    for (const Cheat& cheat : kCheats) {
        AddButton(page, cheat.Name, CheatCell(index++), cheat.Face, cheat.Text).Clicked.Connect(cheats, cheat.Action);
    }
    // AddDeveloperTools has put the killer on this object beforehand.
    const Ref<PlayerKiller> killer = managers.Find<PlayerKiller>();
    killer->KillButton = AddButton(page, "Kill", CheatCell(index++), Icon::Blast, "DIE", kAccent).Host();
    auto& tuning = managers.CreateChild("CameraTuning").Add<CameraTuningWindow>();
    // Stays off until its button toggles it.
    tuning.SetEnabled(false);
    AddButton(page, "Tuning", CheatCell(index++), Icon::Settings, "TUNE CAMERA")
        .Clicked.Connect(tuning, &CameraTuningWindow::Toggle);
    Button& wipe = AddButton(page, "ClearPrefs", CheatCell(index++), Icon::Reload, "CLEAR SAVE", kAccent);
    wipe.Clicked.Connect(wipe.Host().Add<ClearPrefsButton>(), &ClearPrefsButton::Click);
    AddButton(page, "Close", CheatCell(index), Icon::Close, "CLOSE").Clicked.Connect(page, &Object::SetActive, false);
    // KillButton keeps the object that hosts the button, so the button itself is fetched from it
    // again.
    killer->KillButton->Get<Button>().Clicked.Connect(*killer, &PlayerKiller::KillPlayer);

    // Sits beside the page and not in it, since a child would be hidden along with the page and
    // could not open it.
    AddButton(displays, "Cheats", Pinned(kBottom, {kReadOutX, kReadOutBottom}, kReadOut), Icon::Settings, "CHEATS")
        .Clicked.Connect(page, &Object::SetActive, true);
}

void AddFrameRate(Object& managers) {
    Object& displays = Sheet(HudSheet::Displays);
    // The button and the two labels start 16, 76 and 136 above the bottom edge, which at a height
    // of 56 leaves 4 between them.
    AddLabel(displays, "FPSCounter", Pinned(kBottom, {kReadOutX, kReadOutBottom + 60}, kReadOut), "",
             {.Size = 30, .Shadow = true})
        .Host()
        .Add<FPSCounter>();
    auto& sampled = managers.CreateChild("Fps").Add<Fps>();
    sampled.fpsText = AddLabel(displays, "Fps", Pinned(kBottom, {kReadOutX, kReadOutBottom + 120}, {kReadOut.x, 40}),
                               "", {.Size = 24, .Shadow = true});
}

}  // namespace

void AddDeveloperTools() {
    Object& tools = Object::Create("DeveloperTools");
    // Added before the build check, so a build for players has it too, though without the button
    // that AddCheatPage gives it.
    tools.Add<PlayerKiller>();
    if (!engine::Device::IsDevelopmentBuild()) return;
    tools.Add<TestsHelper>();
    tools.Add<TestUI>();
    AddCheatPage(tools);
    AddFrameRate(tools);
    AddPracticePost();
}

}  // namespace sample
