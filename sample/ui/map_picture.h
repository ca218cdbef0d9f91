#pragma once

#include "engine/render/texture.h"
#include "sample/prelude.h"

namespace sample::ui {

/// The picture on the map's plane: the city's streets, pavements, water and buildings seen from above, painted from
/// the colliders of the city that stands in the scene, so that the map shows what the player sees.
Texture& CityMapPicture(const Object& city);

}  // namespace sample::ui
