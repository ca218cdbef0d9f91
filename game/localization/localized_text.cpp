/*
 * Keeps labels in step with the current language. LocalizedText translates its key when enabled,
 * if the manager is ready, and again whenever a language is applied; LocalizedFont sets the font
 * alone, once its manager has been supplied.
 */
#include "game/localization/localized_text.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(LocalizedText);
ENGINE_TYPE(LocalizedFont);

void LocalizedText::OnCreate() {
    uiText = Host().Get<engine::Label>();
    // Must be read before the first translation replaces it, since a translated text is no key for
    // the next language.
    keyString = uiText->Text;
}

void LocalizedText::OnEnable() {
    ListenWhileEnabled(LocalizationManager::OnLocalizationIsReady(), &LocalizedText::TranslateText);
    // The event may have been raised before this component began to listen.
    if (LocalizationManager::instance && LocalizationManager::instance->IsReady()) TranslateText();
}

void LocalizedText::TranslateText() {
    LocalizationManager& manager = *LocalizationManager::Instance();
    SetTextAndFont(manager.Translate(keyString), manager.GetFontForCurrentLanguage());
}

void LocalizedText::SetTextAndFont(std::string text, Ref<engine::Font> font) {
    uiText->Text = std::move(text);
    uiText->Font = font;
}

const std::string& LocalizedText::GetText() const {
    return uiText->Text;
}

void LocalizedFont::PostResolved() {
    uiText = Host().Get<engine::Label>();
    ApplyFont();
}

void LocalizedFont::ApplyFont() {
    uiText->Font = localizationManager->GetFontForCurrentLanguage();
}

}  // namespace game
