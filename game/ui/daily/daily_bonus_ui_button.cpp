/*
 * Draws one day of the reward ladder and passes its clicks on. The manager fills each clone
 * through the setters. The icon's colour depends on both the day's state and the grey flag, so
 * these are remembered and the colour is worked out in one place. References may be left unset,
 * and a setter then skips that part.
 */
#include "game/ui/daily/daily_bonus_ui_button.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/localization/localization_manager.h"
#include "game/ui/daily/daily_bonuses_manager.h"

namespace game {
namespace {

constexpr float kPaidIconAlpha = 150.0f / 255;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ENGINE_TYPE(DailyBonusUIButton);

void DailyBonusUIButton::Describe(Description<DailyBonusUIButton>& type) {
    type.Field("BonusID", &DailyBonusUIButton::BonusID)
        .Field("m_TextReward", &DailyBonusUIButton::m_TextReward)
        .Field("txtDay", &DailyBonusUIButton::txtDay)
        .Field("m_Icon", &DailyBonusUIButton::m_Icon)
        .Field("m_BackGround", &DailyBonusUIButton::m_BackGround)
        .Field("m_OldBorder", &DailyBonusUIButton::m_OldBorder)
        .Field("m_NewBorder", &DailyBonusUIButton::m_NewBorder)
        .Field("m_Checkmark", &DailyBonusUIButton::m_Checkmark)
        .Field("m_Holder", &DailyBonusUIButton::m_Holder)
        .Field("m_Manager", &DailyBonusUIButton::m_Manager)
        .Method("OnClick", &DailyBonusUIButton::OnClick);
}

// The background, old border and new border exclude one another, so a fully wired button shows
// exactly one of them.
void DailyBonusUIButton::SetStateDailyBones(TypeDailyBonusDay value) {
    state = value;
    if (m_BackGround) m_BackGround->Host().SetActive(value == TypeDailyBonusDay::currentDay);
    if (m_OldBorder) m_OldBorder->SetActive(value == TypeDailyBonusDay::oldDay);
    if (m_NewBorder) m_NewBorder->SetActive(value == TypeDailyBonusDay::newDay);
    if (m_Icon) {
        Color tint = grey ? kGrey : Color::White();
        // Paid days fade to 150 / 255, about 0.59, on top of whichever colour the grey flag chose.
        if (value == TypeDailyBonusDay::oldDay) tint.a = kPaidIconAlpha;
        m_Icon->Color = tint;
    }
    if (txtDay) txtDay->Color = value == TypeDailyBonusDay::currentDay ? Color::Black() : Color::White();
}

void DailyBonusUIButton::ActivateCheckMark(bool value) {
    if (m_Checkmark) m_Checkmark->SetActive(value);
}

void DailyBonusUIButton::SetIcon(Ref<engine::Sprite> sprite) {
    if (!m_Icon) return;
    m_Icon->Sprite = sprite;
    // The widget follows the sprite's own size; a null sprite clears the picture but keeps the
    // last size.
    if (sprite) m_Icon->Host().Get<engine::Widget>().SetSize(sprite->NativeSize());
}

void DailyBonusUIButton::TextReward(std::string text) {
    if (m_TextReward) LocalizationManager::ShowTranslated(*m_TextReward, text);
}

void DailyBonusUIButton::SetTextDay(int day) {
    if (txtDay) txtDay->Text = LocalizationManager::Translated("DAY") + " " + std::to_string(day);
}

void DailyBonusUIButton::SetIconBehavior(bool normal) {
    grey = !normal;
    // Applies the remembered state again, as the tint is computed there and the new flag would not
    // show otherwise.
    SetStateDailyBones(state);
}

void DailyBonusUIButton::ActivateIcon(bool value) {
    if (m_Icon) m_Icon->Host().SetActive(value);
}

void DailyBonusUIButton::ActivateHolder(bool value) {
    if (m_Holder) m_Holder->SetActive(value);
}

void DailyBonusUIButton::SetBgColor(Color color) {
    if (m_BackGround) m_BackGround->Color = color;
}

// Choosing is left to the manager, which also has to restore the colour of the button chosen
// before.
void DailyBonusUIButton::OnClick() {
    if (m_Manager) m_Manager->SelectBonusUIButton(this);
}

}  // namespace game
