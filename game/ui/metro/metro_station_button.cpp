/*
 * Serves as a station's button on the metro panel and keeps a matching mark on the HUD. The HUD
 * mark is added at start and removed at destruction through hudMark_. Scale and colour live in the
 * icon itself, so drawedIcon must be set before they are used. A tap either chooses the station or
 * starts the ride, and then has the panel colour the marks again.
 */
#include "game/ui/metro/metro_station_button.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/metro/metro_panel.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"

namespace game {
namespace {

// The same three colours as on the map marks. Red at 2 exceeds the usual 1, while green is about
// 0.92 and blue about 0.02, which gives an overbright yellow.
constexpr Color kCurrent{2, 235 / 255.0f, 4 / 255.0f, 2};
constexpr Color kSelected{0, 1, 0, 1};
constexpr Color kUnselected{1, 1, 1, 1};

}  // namespace

ENGINE_TYPE(MetroStationButton);

void MetroStationButton::Describe(Description<MetroStationButton>& type) {
    type.Field("Station", &MetroStationButton::Station)
        .Field("drawedIcon", &MetroStationButton::drawedIcon)
        .Method("MarckOnClick", &MetroStationButton::MarckOnClick);
}

void MetroStationButton::OnStart() {
    if (UIMarkManager::InstanceExist() && Station) {
        hudMark_ = UIMarkManager::instance->AddDinamicMark(Station->Host(), kMarkType);
    }
}

void MetroStationButton::OnDestroy() {
    // The mark manager may be destroyed before this button, and hudMark_ is empty if OnStart added
    // nothing.
    if (hudMark_ && UIMarkManager::InstanceExist()) UIMarkManager::instance->RemoveDinamicMarks(hudMark_);
}

float MetroStationButton::IconScale() const {
    // One axis is enough, since SetIconScale gives all three the same value.
    return drawedIcon->Host().LocalScale().x;
}

void MetroStationButton::SetIconScale(float scale) {
    drawedIcon->Host().SetLocalScale(Vec3::One() * scale);
}

Color MetroStationButton::IconColor() const {
    return drawedIcon->Color;
}

void MetroStationButton::SetIconColor(Color color) {
    drawedIcon->Color = color;
}

void MetroStationButton::SetCurrent() {
    SetIconColor(kCurrent);
}

void MetroStationButton::Select() {
    SetIconColor(kSelected);
}

void MetroStationButton::DisableSelected() {
    SetIconColor(kUnselected);
}

void MetroStationButton::MarckOnClick() {
    // Outside a ride the tap is ignored, so the terminus cannot be changed from elsewhere.
    if (!MetroManager::InstanceExists() || !MetroManager::Instance()->InMetro) return;
    const auto manager = MetroManager::Instance();
    if (manager->TerminusMetro == Station) {
        manager->TakeTheSubway();
    } else {
        manager->SetTerminus(Station);
    }
    if (const auto panel = MetroPanel::instance) panel->CheckSelected();
}

}  // namespace game
