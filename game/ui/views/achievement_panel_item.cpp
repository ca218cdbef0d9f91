/*
 * Fills the widgets of one achievement row from values its owner passes in. It keeps no state of
 * its own beyond the widgets, so each setter can be called again to overwrite what the row showed.
 * Apart from the two images coloured by SetViewColor, the widgets are used unchecked and must be
 * assigned in the scene.
 */
#include "game/ui/views/achievement_panel_item.h"

#include <fmt/format.h>

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/tools/strings_utility.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(AchievementPanelItem);

void AchievementPanelItem::Describe(Description<AchievementPanelItem>& type) {
    type.Field("m_IconAchieve", &AchievementPanelItem::m_IconAchieve)
        .Field("m_IconReward", &AchievementPanelItem::m_IconReward)
        .Field("m_SliderProgress", &AchievementPanelItem::m_SliderProgress)
        .Field("m_Title", &AchievementPanelItem::m_Title)
        .Field("m_Info", &AchievementPanelItem::m_Info)
        .Field("m_LabelProgress", &AchievementPanelItem::m_LabelProgress)
        .Field("m_LabelReward", &AchievementPanelItem::m_LabelReward)
        .Field("m_CompliteIcon", &AchievementPanelItem::m_CompliteIcon)
        .Field("m_BackgroundReward", &AchievementPanelItem::m_BackgroundReward)
        .Field("m_SliderFill", &AchievementPanelItem::m_SliderFill);
}

void AchievementPanelItem::SetTitle(const std::string& title) {
    // The title is shown as given, only in capitals, whereas SetInfo takes a localization key.
    m_Title->Text = engine::ToUpper(title);
}

void AchievementPanelItem::SetInfo(const std::string& key) {
    LocalizationManager::ShowTranslated(*m_Info, key, LetterCase::Upper);
}

void AchievementPanelItem::SetAchieveIcon(Ref<engine::Sprite> sprite, Color color) {
    m_IconAchieve->Sprite = sprite;
    m_IconAchieve->Color = color;
}

void AchievementPanelItem::SetActivateProgressBar(bool active) {
    m_SliderProgress->Host().SetActive(active);
    m_LabelProgress->Host().SetActive(active);
    m_Info->Host().SetActive(active);
}

// The range comes first so that the counter is set against its own target and not that of an
// earlier call. A counter of 3 and a target of 10 give a bar from 0 to 10 at 3, labelled 3/10.
void AchievementPanelItem::SetProgress(int counter, int target) {
    m_SliderProgress->SetLimits(0, static_cast<float>(target));
    m_SliderProgress->SetValue(static_cast<float>(counter));
    // The slider serves as a display here, so the player must not be able to drag it.
    m_SliderProgress->Interactable = false;
    m_LabelProgress->Text = fmt::format("{}/{}", counter, target);
}

void AchievementPanelItem::SetReward(Ref<engine::Sprite> icon, Color iconColor, int amount, Color textColor) {
    m_IconReward->Sprite = icon;
    m_IconReward->Color = iconColor;
    m_LabelReward->Text = StringsUtility::FormatNumber(amount);
    m_LabelReward->Color = textColor;
}

// Both images are optional; a row without them just keeps its look.
void AchievementPanelItem::SetViewColor(Color color) {
    if (m_BackgroundReward) m_BackgroundReward->Color = color;
    if (m_SliderFill) m_SliderFill->Color = color;
}

void AchievementPanelItem::SetActivateCompliteIcon(bool active) {
    m_CompliteIcon->SetActive(active);
}

}  // namespace game
