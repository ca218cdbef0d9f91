/*
 * Passes a sprite and a colour on to the item's icon image, which must be assigned before either
 * setter is called.
 */
#include "game/ui/views/game_item_view.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_TYPE(GameItemView);

void GameItemView::Describe(Description<GameItemView>& type) {
    type.Field("m_Icon", &GameItemView::m_Icon);
}

void GameItemView::SetIcon(Ref<engine::Sprite> sprite) {
    m_Icon->Sprite = std::move(sprite);
}

void GameItemView::SetIconColor(Color color) {
    m_Icon->Color = color;
}

}  // namespace game
