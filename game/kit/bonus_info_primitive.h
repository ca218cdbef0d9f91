#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// One row of a list: an icon and a line of text.
class BonusInfoPrimitive : public Component {
public:
    Ref<engine::Image> m_Icon;
    Ref<engine::Label> m_Label;

    void SetIcon(Ref<engine::Sprite> sprite);
    void SetLabel(std::string text);

    static void Describe(Description<BonusInfoPrimitive>& type);
};

}  // namespace game
