#pragma once

#include "game/core/bases/scene_instance.h"
#include "game/localization/localization_file_manager.h"

namespace engine {
class Font;
class Label;
}  // namespace engine

namespace game {

/// How a shown translation is lettered.
enum class LetterCase { AsWritten, Upper };

/// The font of one language.
struct LanguageParameters {
    game::LanguageType LanguageType = LanguageType::None;
    Ref<engine::Font> LanguageFont;

    static void Describe(Description<LanguageParameters>& type);
};

/// Translates every text that the player is shown. The first one lasts the whole run.
class LocalizationManager : public Component, public SceneInstance<LocalizationManager> {
public:
    static constexpr char CurrentLanguageKey[] = "LocalizationCurrentLanguage";

    std::vector<LanguageParameters> SpecificParameters;
    bool WriteUnusedKeysInFiles = false;
    bool localizationEnabled = true;

    /// Raised each time a language has been applied.
    static engine::Event<>& OnLocalizationIsReady();

    /// Translates a key, or keys joined by "~". A text with any key that the table lacks comes back as it is.
    std::string Translate(std::string_view text);
    /// Gives a label the translation and the language's font.
    void Show(engine::Label& label, std::string_view text);
    /// Shows the text in the player's language, or as it is in a scene without a translator.
    static void ShowTranslated(engine::Label& label, std::string_view text, LetterCase letters = LetterCase::AsWritten);
    /// The translation, or the text as it is in a scene without a translator.
    static std::string Translated(std::string_view text);

    Ref<engine::Font> GetFontForLanguage(LanguageType language) const;
    Ref<engine::Font> GetFontForCurrentLanguage() const { return GetFontForLanguage(currentLanguage); }

    /// Applies a language and stores the choice.
    void ChangeLanguage(LanguageType language);
    static LanguageType StoredLanguage();
    LanguageType GetCurrentLanguageType() const { return currentLanguage; }
    bool IsReady() const { return isReady; }

    static LanguageType GetAutoLanguage();
    static LanguageType ParseSystemLanguageToLanguageType(std::string_view languageCode);
    static std::string GetLanguageName(LanguageType language);
    std::vector<LanguageType> GetAvailableLanguages() const { return fileManager.AvailableLanguages(); }

    /// The keys that were asked for in vain, each once.
    const std::vector<std::string>& UnusedKeys() const { return unusedKeys; }
    void WriteUnusedKeys();

    static void Describe(Description<LocalizationManager>& type);

private:
    void OnCreate() override;

    LocalizationFileManager fileManager;
    LocalizationFileManager::Dictionary translations;
    std::map<LanguageType, LanguageParameters> typeToParameters;
    std::vector<std::string_view> keysList;
    std::vector<std::string> unusedKeys;
    LanguageType currentLanguage = LanguageType::None;
    Ref<engine::Font> standardFont;
    bool isReady = false;
};

}  // namespace game
