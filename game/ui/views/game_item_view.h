#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The icon of an item in a list.
class GameItemView : public Component {
public:
    Ref<engine::Image> m_Icon;

    void SetIcon(Ref<engine::Sprite> sprite);
    void SetIconColor(Color color);

    static void Describe(Description<GameItemView>& type);
};

}  // namespace game
