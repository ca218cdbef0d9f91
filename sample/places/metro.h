// The metro: two stations on the airfield's side of the city, with their ways in and out, and the panel on which the
// rider chooses where to go.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

namespace places {

/// West of each station's front steps, facing them.
inline constexpr Spot kMetroApproaches[] = {{{337, kPavement, -30}, 90}, {{337, kPavement, 330}, 90}};

}  // namespace places

/// The stations, their manager, the metro panel and the cut-scene panel.
void AddMetro(Object& world);

}  // namespace sample
