/*
 * Switches the settings page between its game and sound tabs. OnStart shows the game tab directly,
 * while a tab button goes through OnClickChange, which hands the change to the ads manager as a
 * callback. ChangeUI then sets panels, button states and label colours together, by position in
 * three lists.
 */
#include "game/ui/menus/n_setting_controller.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/kit/activable_image.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

constexpr Color kChosenLabel = Color::Black();
constexpr Color kOtherLabel = Color::White();

}  // namespace

void SettingPanel::Describe(Description<SettingPanel>& type) {
    type.Field("Panel", &SettingPanel::Panel);
}

ENGINE_TYPE(N_SettingController);

void N_SettingController::Describe(Description<N_SettingController>& type) {
    type.Field("settingPanel", &N_SettingController::settingPanel)
        .Field("buttons", &N_SettingController::buttons)
        .Field("texts", &N_SettingController::texts)
        .Method("OnClickChange", &N_SettingController::OnClickChange)
        .Method("ChangeUI", &N_SettingController::ChangeUI);
}

void N_SettingController::OnStart() {
    stateSetting = StateSetting::Game;
    ChangeUI(stateSetting);
}

void N_SettingController::OnClickChange(StateSetting state) {
    AdsManager::Instance()->ShowAdUnit({this, [this, state] { ChangeUI(state); }}, "FA_Change_Page_Setting");
}

void N_SettingController::ChangeUI(StateSetting state) {
    const bool sound = state == StateSetting::Sound;
    engine::At(settingPanel, 0).Panel->SetActive(!sound);
    engine::At(settingPanel, 1).Panel->SetActive(sound);
    // The enum's value is the index of its button and label: Sound is 1, so entry 1 turns black
    // and entry 0 white. The count comes from settingPanel, so the other two lists need at least
    // as many entries.
    for (std::size_t i = 0; i < settingPanel.size(); ++i) {
        const bool chosen = static_cast<int>(i) == static_cast<int>(state);
        engine::At(buttons, i)->SetState(chosen);
        engine::At(texts, i)->Color = chosen ? kChosenLabel : kOtherLabel;
    }
}

}  // namespace game
