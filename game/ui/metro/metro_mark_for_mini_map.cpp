/*
 * Colours a station's map mark and turns taps on it into metro orders. The panel's CheckSelected
 * picks between SetCurrent, Select and DisableSelected, and each of these goes through
 * SetMarkColor to the drawn icon. A tap goes to MetroManager and then asks the panel to colour the
 * marks again.
 */
#include "game/ui/metro/metro_mark_for_mini_map.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite_renderer.h"
#include "game/ui/metro/metro_panel.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"

namespace game {
namespace {

// Brighter than white, so that the current station glows.
constexpr engine::Color kCurrent{2, 235 / 255.0f, 4 / 255.0f, 2};
constexpr engine::Color kSelected{0, 1, 0, 1};
constexpr engine::Color kUnselected{1, 1, 1, 1};

}  // namespace

ENGINE_TYPE(MetroMarkForMiniMap);

void MetroMarkForMiniMap::Describe(Description<MetroMarkForMiniMap>& type) {
    type.Extends<MarkForMiniMap>().Field("MainMetro", &MetroMarkForMiniMap::MainMetro);
}

void MetroMarkForMiniMap::DrawIcon() {
    MarkForMiniMap::DrawIcon();
    MakeTappable();
}

engine::Color MetroMarkForMiniMap::MarkColor() const {
    // Falls back to the mark's own Color until an icon is drawn. SetMarkColor changes the icon
    // alone, so a colour set before then is not kept.
    return drawedIcon ? drawedIcon->Color : Color;
}

void MetroMarkForMiniMap::SetMarkColor(engine::Color color) {
    if (drawedIcon) drawedIcon->Color = color;
}

void MetroMarkForMiniMap::SetCurrent() {
    SetMarkColor(kCurrent);
}

void MetroMarkForMiniMap::Select() {
    SetMarkColor(kSelected);
}

void MetroMarkForMiniMap::DisableSelected() {
    SetMarkColor(kUnselected);
}

void MetroMarkForMiniMap::MarckOnClick() {
    if (!MetroManager::InstanceExists() || !MetroManager::Instance()->InMetro) return;
    const auto manager = MetroManager::Instance();
    // A station that is already the terminus starts the ride; another one becomes the terminus and
    // waits for its next tap.
    if (manager->TerminusMetro == MainMetro) {
        manager->TakeTheSubway();
    } else {
        manager->SetTerminus(MainMetro);
    }
    if (const auto panel = MetroPanel::instance) panel->CheckSelected();
}

}  // namespace game
