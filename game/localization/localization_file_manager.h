#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/localization/language_type.h"
#include "game/prelude.h"

namespace engine {
class TextAsset;
}  // namespace engine

namespace game {

/// Finds and reads the translation tables, and rewrites their authoring copies.
class LocalizationFileManager {
public:
    /// Keys and their translations, in the order of their lines.
    using Table = std::vector<std::pair<std::string, std::string>>;
    using Dictionary = std::unordered_map<std::string, std::string>;

    static constexpr std::string_view LocalizationFilePrefix = "LocalizationFile";
    static constexpr std::string_view LocalizationFileExtension = ".csv";
    static constexpr std::string_view LocalizationFilesSavePath = "Assets/Code/Managers/Localization/Resources/";

    /// The resource that holds a language's table.
    static std::string ResourceName(LanguageType language);
    static Ref<engine::TextAsset> LoadLocalizationFile(LanguageType language);

    /// Loads every language's table. Throws InputError naming the file and line of a table that is missing or
    /// damaged, since the tables are content.
    void InitLocalizationFiles();
    std::vector<LanguageType> AvailableLanguages() const;
    /// Throws when the language has no table, or a bad one.
    void FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const;

    /// Throws on a repeated key.
    static Table ParseCSVToDict(std::string_view text);
    /// Throws InputError naming the file and line unless the table is text in UTF-8, each of whose lines has a key
    /// seen nowhere else, and whose last line is whole.
    static void CheckTable(const engine::TextAsset& file);
    /// Leaves out keys with a ";", which could not be read back.
    static std::string ParseDictToCSV(const Table& table);

    /// Adds the keys that a table lacks, untranslated, and if asked drops all others.
    static void RefreshLocalizationFiles(const std::vector<std::string>& allKeys, bool deleteUnusedKeys);
    static void SaveLocalizationFile(LanguageType language, std::string_view text);

private:
    std::map<LanguageType, Ref<engine::TextAsset>> files;
};

}  // namespace game
