#pragma once

#include <vector>

#include "sample/prelude.h"

namespace game {
class MarkForMiniMap;
}

namespace sample {

/// The quest nodes of the sample's quests under the container, with each quest's map mark under `marks`. Gives the
/// roots of the branches of the quest that the phone offers.
std::vector<Ref<Object>> AddQuestTree(Object& container, Object& marks);
/// How a quest's start looks on the map.
void StyleQuestMark(MarkForMiniMap& mark);

}  // namespace sample
