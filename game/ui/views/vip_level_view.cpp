/*
 * Writes the texts of one offer column and shows or hides its unlock block. Each setter skips a
 * label or holder that is not set, so a column may leave out parts it has no use for.
 */
#include "game/ui/views/vip_level_view.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"

namespace game {
namespace {

// Sets the current language's font along with the text, so a column filled again after a change of
// language gets the matching font. Without a localization manager the label keeps the font it has.
void SetTextAndFont(const Ref<engine::Label>& label, std::string text) {
    if (!label) return;
    label->Text = std::move(text);
    if (const Ref<LocalizationManager> languages = LocalizationManager::instance) {
        label->Font = languages->GetFontForCurrentLanguage();
    }
}

}  // namespace

ENGINE_TYPE(VipLevelView);

void VipLevelView::Describe(Description<VipLevelView>& type) {
    type.Field("m_VipLevelLabel", &VipLevelView::m_VipLevelLabel)
        .Field("m_MoneyBonusLabel", &VipLevelView::m_MoneyBonusLabel)
        .Field("m_ExpBonusLabel", &VipLevelView::m_ExpBonusLabel)
        .Field("m_UnlockedItemsHolder", &VipLevelView::m_UnlockedItemsHolder)
        .Field("m_UnlockedItemsContent", &VipLevelView::m_UnlockedItemsContent);
}

// Leaves the font alone, unlike the two bonus lines.
void VipLevelView::SetVipLevel(std::string text) {
    if (m_VipLevelLabel) m_VipLevelLabel->Text = std::move(text);
}

void VipLevelView::SetMoneyBonus(std::string text) {
    SetTextAndFont(m_MoneyBonusLabel, std::move(text));
}

void VipLevelView::SetExpBonus(std::string text) {
    SetTextAndFont(m_ExpBonusLabel, std::move(text));
}

void VipLevelView::ActivateUnlockItem(bool active) {
    if (m_UnlockedItemsHolder) m_UnlockedItemsHolder->SetActive(active);
}

}  // namespace game
