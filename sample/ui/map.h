#pragma once

#include "sample/prelude.h"

namespace engine {
class Sprite;
}
namespace game {
class MiniMap;
}

namespace sample::ui {

/// Adds the map camera over a picture of the city, the small map on the HUD, the full map's page (switched off) and
/// the marks of the city's landmarks. The city, the hero, the game camera and the HUD must be there already.
void AddMap(const Object& city);

/// The map camera's picture on a page, which drags, zooms and passes taps to the marks under them.
Object& AddMapView(Object& page, game::MiniMap& map);

/// The look of every plain mark, in the mark's own colour.
engine::Sprite& MarkSprite();

}  // namespace sample::ui
