/*
 * Links a dropdown to the language setting by using the row number as the LanguageType value: AUTO
 * is row 0, which is None, so choosing row 2 means Ru. This relies on the available languages
 * coming in enum order, without None and without gaps.
 */
#include "game/localization/language_view.h"

#include "engine/base/utf8.h"
#include "engine/ui/dropdown.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(LanguageView);

void LanguageView::Describe(Description<LanguageView>& type) {
    type.Field("languageDropdown", &LanguageView::languageDropdown).Method("SetLanguage", &LanguageView::SetLanguage);
}

void LanguageView::LoadLanguageSettings() {
    std::vector<std::string> options{"AUTO"};
    for (const LanguageType language : LocalizationManager::Instance()->GetAvailableLanguages()) {
        options.push_back(engine::ToUpper(LocalizationManager::GetLanguageName(language)));
    }
    languageDropdown->SetOptions(std::move(options));
    // Comes after the options are set, since the index refers to the new rows.
    languageDropdown->Select(static_cast<int>(LocalizationManager::StoredLanguage()));
}

void LanguageView::SetLanguage() {
    LocalizationManager::Instance()->ChangeLanguage(static_cast<LanguageType>(languageDropdown->Selected()));
}

}  // namespace game
