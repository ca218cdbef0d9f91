// The shop's preview room: a scene of its own beside the city, where a dummy wears and holds what is selected.
#pragma once

#include "sample/prelude.h"

namespace sample {

namespace places {
/// Deep under the north-western sea, so that nothing of the city or the club reaches it.
inline constexpr engine::Vec3 kShopRoom{-420, -40, 420};
}  // namespace places

/// Fills the scene of the preview room.
void BuildShopRoomScene();

}  // namespace sample
