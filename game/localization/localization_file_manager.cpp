/*
 * Loads one table of translations for each language, checks it, and turns table text into pairs of
 * key and translation and back. InitLocalizationFiles fills the map that AvailableLanguages and
 * FillLanguageDictionary read, so it has to run before them. RefreshLocalizationFiles goes the
 * other way: it parses a table, adds or drops keys and writes the result out. A line is a key, a
 * semicolon and a translation, with the line breaks inside a text escaped.
 */
#include "game/localization/localization_file_manager.h"

#include <set>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/enum.h"
#include "game/localization/localization_utils.h"

namespace game {
namespace {

constexpr char kSeparator = ';';

/// UTF-8 without control characters, but for the tab and the carriage return that may end a line.
bool IsReadable(std::string_view line) {
    // Without the cast, the bytes of multi-byte characters would be negative where char is signed,
    // and would count as control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\r'; };
    return std::ranges::none_of(line, isControl) && engine::EncodeUtf8(engine::DecodeUtf8(line)) == line;
}

std::vector<LanguageType> Languages() {
    std::vector<LanguageType> languages = engine::EnumValues<LanguageType>();
    // None stands for following the device's language and has no table of its own.
    std::erase(languages, LanguageType::None);
    return languages;
}

}  // namespace

std::string LocalizationFileManager::ResourceName(LanguageType language) {
    // Despite its name the prefix goes last: En gives "EnLocalizationFile".
    return engine::EnumName(language).append(LocalizationFilePrefix);
}

Ref<engine::TextAsset> LocalizationFileManager::LoadLocalizationFile(LanguageType language) {
    return engine::Resources::Find<engine::TextAsset>(ResourceName(language));
}

void LocalizationFileManager::InitLocalizationFiles() {
    for (const LanguageType language : Languages()) {
        auto& file = engine::Resources::Load<engine::TextAsset>(ResourceName(language));
        // Checked before it is stored, so a refused table does not get into the map.
        CheckTable(file);
        files.try_emplace(language, file);
    }
}

std::vector<LanguageType> LocalizationFileManager::AvailableLanguages() const {
    std::vector<LanguageType> languages;
    for (const auto& [language, file] : files) languages.push_back(language);
    return languages;
}

// Adds to the dictionary and keeps the entries whose keys it already holds, so a caller that
// changes language must clear it first, as ChangeLanguage does.
void LocalizationFileManager::FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const {
    const auto file = files.find(language);
    if (file == files.end()) throw engine::Error("Localization file for '{}' not find", engine::EnumName(language));
    const Table table = ParseCSVToDict(file->second->Text);
    dictionary.insert(table.begin(), table.end());
}

LocalizationFileManager::Table LocalizationFileManager::ParseCSVToDict(std::string_view text) {
    Table table;
    std::set<std::string> keys;
    for (const std::string_view escaped : engine::Split(text, '\n')) {
        if (LocalizationUtils::StringIsWhiteSpaces(escaped)) continue;
        // Unescaping must follow the split into lines, or a break inside a translation would start
        // a new line of the table. The pieces are views into this string, so the table takes
        // copies before the iteration ends.
        const std::string line = LocalizationUtils::UnescapeLineBreaks(escaped);
        const std::vector<std::string_view> pieces = engine::Split(line, kSeparator);
        if (!keys.emplace(pieces[0]).second) throw engine::Error("Found duplicate key: '{}.'", pieces[0]);
        // A line without a semicolon gives an empty translation, and "a;b;c" gives "a" with "b".
        table.emplace_back(pieces[0], pieces.size() > 1 ? pieces[1] : "");
    }
    return table;
}

void LocalizationFileManager::CheckTable(const engine::TextAsset& file) {
    const std::vector<std::string_view> lines = engine::Split(file.Text, '\n');
    const auto refuse = [&](size_t index, std::string_view fault) {
        engine::Resources::Refuse(file, fmt::format("line {}", index + 1), fault);
    };
    // A table that ends in a line break splits into a last, empty piece: "a;b\n" gives "a;b" and
    // "". Anything in that piece is a line that was cut short, and the loop below leaves the piece
    // out.
    if (!lines.back().empty()) refuse(lines.size() - 1, "the table ends in the middle of this line");

    std::set<std::string, std::less<>> keys;
    for (size_t index = 0; index + 1 < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (LocalizationUtils::StringIsWhiteSpaces(line)) continue;
        if (!IsReadable(line)) refuse(index, "this is no text in UTF-8");
        // Unescapes and splits in the same order as ParseCSVToDict, so that keys are compared as
        // they will be read. The key is copied while the unescaped temporary still lives.
        const std::string key(engine::Split(LocalizationUtils::UnescapeLineBreaks(line), kSeparator).front());
        if (key.empty()) refuse(index, "the line has no key");
        if (!keys.insert(key).second)
            refuse(index, fmt::format("the key \"{}\" stands twice", engine::Abridge(key, 80)));
    }
    if (keys.empty()) refuse(0, "the table holds no translations");
}

std::string LocalizationFileManager::ParseDictToCSV(const Table& table) {
    std::string text;
    for (const auto& [key, translation] : table) {
        if (engine::Contains(key, kSeparator)) continue;
        // The row's own line break is added after escaping and so stays a real one. It also gives
        // the table the ending that CheckTable demands.
        text += LocalizationUtils::EscapeLineBreaks(key + kSeparator + translation) + '\n';
    }
    return text;
}

void LocalizationFileManager::RefreshLocalizationFiles(const std::vector<std::string>& allKeys, bool deleteUnusedKeys) {
    for (const LanguageType language : Languages()) {
        const auto file = LoadLocalizationFile(language);
        // A language without a file starts from an empty table and receives all the keys.
        Table table = ParseCSVToDict(file ? file->Text : "");
        for (const std::string& key : allKeys) {
            const auto hasKey = [&](const auto& entry) { return entry.first == key; };
            // New keys go to the end, so existing lines keep their order and translations. A key
            // repeated in the list is found the second time and is not added again.
            if (std::none_of(table.begin(), table.end(), hasKey)) table.emplace_back(key, "");
        }
        if (deleteUnusedKeys) {
            std::erase_if(table, [&](const auto& entry) { return !engine::Contains(allKeys, entry.first); });
        }
        SaveLocalizationFile(language, ParseDictToCSV(table));
    }
}

void LocalizationFileManager::SaveLocalizationFile(LanguageType language, std::string_view text) {
    engine::WriteFile(
        fmt::format("{}{}{}", LocalizationFilesSavePath, ResourceName(language), LocalizationFileExtension), text);
}

}  // namespace game
