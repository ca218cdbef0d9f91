/*
 * Builds the car radio under a given parent: a RadioManager with its station list, and a HUD panel
 * with a dial button on either side of a face that shows an icon and a label. Both buttons drive
 * the "Radio" axis, with opposite signs, and the R key is bound to the one for the next station.
 * Each row of kStations names the Sound whose takes become that station's music.
 */
#include "sample/sounds/radio.h"

#include "game/camera_input/widgets/control_buttons.h"
#include "game/world/sound/music_list.h"
#include "game/world/sound/radio_manager.h"
#include "sample/controls/keys.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

using namespace ui;

struct Station {
    const char* Name;
    Icon Logo;
    Sound Music;
};

constexpr Station kStations[] = {
    {"Harbour Lounge", Icon::Music, Sound::LoungeMusic},
    {"Night Drive FM", Icon::Bolt, Sound::NightDriveMusic},
    {"Radio Island", Icon::Globe, Sound::IslandMusic},
};

MusicList& Stations() {
    return SharedAsset<MusicList>("Sounds/RadioStations", [](MusicList& list) {
        // The names bind to Station's fields by position, so reordering the fields changes what
        // each one holds.
        for (const auto& [name, logo, music] : kStations) list.Add({name, SpriteOf(logo), TakesOf(music)});
    });
}

Object& AddDialButton(Object& panel, const char* name, Vec2 side, Icon icon, float direction) {
    auto& button = AddHudDisc(panel, name, Pinned(side, {}, {76, 76}), icon).Add<AxisTouchButton>();
    button.axisName = "Radio";
    button.axisValue = direction;
    button.responseSpeed = 1000;
    return button.Host();
}

/// Below the top bar, which shows the task or the side jobs while driving too.
constexpr float kRadioTop = 190;

}  // namespace

MusicList& RadioStations() {
    return Stations();
}

void AddRadio(Object& parent) {
    auto& radio = parent.CreateChild("RadioManager").Add<RadioManager>();
    radio.m_Stations = Stations();

    Object& panel = AddWidget(Sheet(HudSheet::Displays), "Radio", Pinned(kTop, {0, -kRadioTop}, {540, 76}));
    // The inset of 86 leaves a gap of 10 beside each button, which is 76 wide.
    Object& face = AddImage(panel, "Face", Inset(86, 6, 86, 6), SpriteOf(Plate::Pill), kGlass).Host();
    radio.RadioLogoImage = AddIcon(face, Pinned(kLeft, {22, 0}, {40, 40}), Icon::Radio, kAccent);
    radio.RadioNameText = AddLabel(face, "Station", Inset(64, 0, 16, 0), "", {.Size = 28});
    AddDialButton(panel, "PreviousStation", kLeft, Icon::Left, -1);
    BindKey(Key::R, AddDialButton(panel, "NextStation", kRight, Icon::Right, 1), "R");
    radio.RadioPanel = panel;
    // The panel starts hidden, and the manager already holds it through RadioPanel.
    panel.SetActive(false);
}

}  // namespace sample
