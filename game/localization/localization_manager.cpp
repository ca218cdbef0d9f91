/*
 * Holds the translations of the current language and hands them to labels and other callers. The
 * first manager loads the tables and applies the stored language; ChangeLanguage refills the
 * dictionary and then raises the event on which listeners translate anew. Translate cuts a text
 * into keys, and on a missing one returns the text unchanged and notes the key for
 * WriteUnusedKeys. The static helpers do without a manager by passing the text through.
 */
#include "game/localization/localization_manager.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/services/service_texts.h"
#include "engine/ui/label.h"
#include "game/core/profile/base_profile.h"
#include "game/localization/localization_utils.h"

namespace game {
namespace {

// Kept outside the manager, so that components can start to listen before one exists.
engine::RunState<engine::Event<>> languageApplied;

}  // namespace

void LanguageParameters::Describe(Description<LanguageParameters>& type) {
    type.Field("LanguageType", &LanguageParameters::LanguageType)
        .Field("LanguageFont", &LanguageParameters::LanguageFont);
}

ENGINE_TYPE(LocalizationManager);

void LocalizationManager::Describe(Description<LocalizationManager>& type) {
    type.Field("SpecificParameters", &LocalizationManager::SpecificParameters)
        .Field("WriteUnusedKeysInFiles", &LocalizationManager::WriteUnusedKeysInFiles)
        .Field("localizationEnabled", &LocalizationManager::localizationEnabled)
        .Method("WriteUnusedKeys", &LocalizationManager::WriteUnusedKeys);
}

engine::Event<>& LocalizationManager::OnLocalizationIsReady() {
    return *languageApplied;
}

void LocalizationManager::OnCreate() {
    // A later manager removes itself here, before it can load tables or replace the translator.
    if (!RegisterIfFirst()) return Destroy();
    Host().SetParent(nullptr);
    Host().KeepAcrossScenes();

    for (const LanguageParameters& parameters : SpecificParameters) {
        if (!typeToParameters.emplace(parameters.LanguageType, parameters).second) {
            throw engine::Error("Language {} has parameters twice", engine::EnumName(parameters.LanguageType));
        }
    }
    fileManager.InitLocalizationFiles();
    // Set before ChangeLanguage, whose listeners ask for a font at once. The tables must be loaded
    // by then too, as filling the dictionary throws without them.
    standardFont = engine::Font::Default();
    engine::ServiceTexts::SetTranslator(
        [](std::string_view text) { return instance ? instance->Translate(text) : std::string(text); });
    ChangeLanguage(StoredLanguage());
}

std::string LocalizationManager::Translate(std::string_view text) {
    if (!localizationEnabled) return std::string(text);
    // The list is a buffer used again by each call. Its views point into the text and mean nothing
    // once the call is over.
    keysList.clear();
    LocalizationUtils::SplitTextOnKeys(text, keysList, false);

    std::string result;
    for (const std::string_view key : keysList) {
        if (LocalizationUtils::StringIsWhiteSpaces(key)) {
            // Spaces between keys are kept: "Buy~ ~Car" becomes both translations with a space
            // between them.
            result += key;
        } else if (const auto found = translations.find(std::string(key)); found != translations.end()) {
            result += found->second;
        } else {
            engine::AddUnique(unusedKeys, std::string(key));
            return std::string(text);
        }
    }
    // In a table with Windows line ends, a carriage return stays at the end of the translation.
    std::erase(result, '\r');
    return LocalizationUtils::UnescapeLineBreaks(result);
}

void LocalizationManager::Show(engine::Label& label, std::string_view text) {
    label.Text = Translate(text);
    label.Font = GetFontForCurrentLanguage();
}

void LocalizationManager::ShowTranslated(engine::Label& label, std::string_view text, LetterCase letters) {
    if (instance) {
        instance->Show(label, text);
    } else {
        label.Text = text;
    }
    // Capitals come after the translation, since a key in capitals would not be found.
    if (letters == LetterCase::Upper) label.Text = engine::ToUpper(label.Text);
}

std::string LocalizationManager::Translated(std::string_view text) {
    return instance ? instance->Translate(text) : std::string(text);
}

Ref<engine::Font> LocalizationManager::GetFontForLanguage(LanguageType language) const {
    const auto found = typeToParameters.find(language);
    // A language without parameters, or with an empty font in them, gets the standard font.
    return found != typeToParameters.end() && found->second.LanguageFont ? found->second.LanguageFont : standardFont;
}

void LocalizationManager::ChangeLanguage(LanguageType language) {
    currentLanguage = language == LanguageType::None ? GetAutoLanguage() : language;
    // Filling keeps entries that are already there, so the old language must go first.
    translations.clear();
    fileManager.FillLanguageDictionary(currentLanguage, translations);
    languageApplied->Raise();
    isReady = true;
    // Stores the argument and not the language it led to, so None goes on following the device at
    // the next start. Coming last, it leaves the stored choice alone when the table cannot be
    // read.
    BaseProfile::StoreValue(language, CurrentLanguageKey);
}

LanguageType LocalizationManager::StoredLanguage() {
    return BaseProfile::ResolveValue(CurrentLanguageKey, LanguageType::None);
}

LanguageType LocalizationManager::GetAutoLanguage() {
    return ParseSystemLanguageToLanguageType(engine::Device::Language());
}

LanguageType LocalizationManager::ParseSystemLanguageToLanguageType(std::string_view languageCode) {
    // Only the exact code "ru" gives Russian; other codes give English.
    return languageCode == "ru" ? LanguageType::Ru : LanguageType::En;
}

std::string LocalizationManager::GetLanguageName(LanguageType language) {
    switch (language) {
        case LanguageType::None: return "Auto";
        case LanguageType::En: return "English";
        case LanguageType::Ru: return "Русский";
    }
    throw engine::Error("Not found language name for type: '{0}'.", engine::EnumName(language));
}

void LocalizationManager::WriteUnusedKeys() {
    // The list holds just the missing keys, so passing true would drop the translated ones from
    // the tables.
    if (WriteUnusedKeysInFiles && !unusedKeys.empty()) fileManager.RefreshLocalizationFiles(unusedKeys, false);
}

}  // namespace game
