#pragma once

#include "game/prelude.h"

namespace game {

class MarkForMiniMap;

/// Lets a tap on the map reach the mark whose icon carries it.
class MarkButton : public Component {
public:
    Ref<MarkForMiniMap> mark;

    void Init(MarkForMiniMap& markForMiniMap) { mark = markForMiniMap; }
    void OnMarkClick();

    static void Describe(Description<MarkButton>& type);
};

}  // namespace game
