/*
 * Fills one list row from outside: each setter replaces the content of its widget when that widget
 * is assigned and does nothing otherwise, so a row may lack either part.
 */
#include "game/kit/bonus_info_primitive.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(BonusInfoPrimitive);

void BonusInfoPrimitive::Describe(Description<BonusInfoPrimitive>& type) {
    type.Field("m_Icon", &BonusInfoPrimitive::m_Icon).Field("m_Label", &BonusInfoPrimitive::m_Label);
}

void BonusInfoPrimitive::SetIcon(Ref<engine::Sprite> sprite) {
    if (m_Icon) m_Icon->Sprite = sprite;
}

void BonusInfoPrimitive::SetLabel(std::string text) {
    if (m_Label) m_Label->Text = std::move(text);
}

}  // namespace game
