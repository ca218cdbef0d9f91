#pragma once

#include "sample/prelude.h"
#include "sample/ui/widgets.h"

namespace game {
class MiniMap;
}

namespace sample::ui {

/// Adds the map camera over a picture of the city, the small map on the HUD, the full map's page (switched off) and
/// the marks of the city's landmarks. The city, the hero, the game camera and the HUD must be there already.
void AddMap(const Object& city);

/// The map camera's picture on a page, which drags, zooms and passes taps to the marks under them.
Object& AddMapView(Object& page, game::MiniMap& map);

/// A button that sets a point on the map and takes it away again, with the caption that says which it does.
struct PointButton {
    engine::Button& button;
    engine::Label& caption;
};
PointButton AddSetPointButton(Object& page, Area area);

}  // namespace sample::ui
