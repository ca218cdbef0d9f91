/*
 * Publishes the font, then turns a hand-written file of translations into one table for each
 * language. Each line of the file adds to both tables, and a key with a number placeholder is
 * written out once for each number it may carry. Each table is stored as CSV text and parsed
 * straight back as a check. A font that is not found or a line without a translation stops the
 * work with an error.
 */
#include "sample/ui/texts.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/text_asset.h"
#include "engine/ui/font.h"
#include "game/localization/localization_file_manager.h"
#include "sample/prelude.h"

namespace sample {
namespace {

using Table = LocalizationFileManager::Table;

/// Where distributions keep the font.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu-sans-fonts/",
                                        "/usr/share/fonts/TTF/"};
/// The one face that every text is laid out in. Another would change the width of every text, and so the content.
constexpr std::string_view kFontFile = "DejaVuSansCondensed-Bold.ttf";

constexpr std::string_view kNumber = "{n}";
constexpr int kEveryNumberUpTo = 300;
constexpr int kRoundNumberStep = 50;
constexpr int kLargestNumber = 5000;

std::string FontFile() {
    for (const char* folder : kFontFolders) {
        if (std::optional<std::string> bytes = ReadFile(std::string(folder).append(kFontFile))) return *bytes;
    }
    throw Error("The font {} is not installed (on Debian it comes with fonts-dejavu-extra)", kFontFile);
}

void AddEntry(Table& table, std::string_view key, std::string_view translation) {
    // The key alone decides: a placeholder that stands only in the translation is left as it is.
    if (key.find(kNumber) == key.npos) {
        table.emplace_back(key, translation);
        return;
    }
    // Runs through 0 to 300 one by one, then 350, 400 and so on to 5000, which makes 395 entries.
    // A text with 325 in it has none.
    for (int n = 0; n <= kLargestNumber; n += n < kEveryNumberUpTo ? 1 : kRoundNumberStep) {
        table.emplace_back(Replace(key, kNumber, std::to_string(n)), Replace(translation, kNumber, std::to_string(n)));
    }
}

void PublishTable(LanguageType language, const Table& table) {
    SharedAsset<TextAsset>(LocalizationFileManager::ResourceName(language), [&](TextAsset& file) {
        file.Text = LocalizationFileManager::ParseDictToCSV(table);
        LocalizationFileManager::ParseCSVToDict(file.Text);  // a repeated key should fail the build, not the game
    });
}

}  // namespace

void PublishTexts() {
    SharedAsset<Font>(std::string(Font::kDefaultPath), [](Font& font) { font.Decode(FontFile()); });

    Table english, russian;
    // The lines and columns below are views into this string, so it must outlive the loop.
    const std::string source = HandWritten("translations.txt");
    for (const std::string_view line : Split(source, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string_view> columns = Split(line, ';');
        if (columns.size() < 2) throw Error("translations.txt: no Russian in \"{}\"", line);
        AddEntry(russian, columns[0], columns[1]);
        // The key doubles as the English text unless a third column gives another.
        AddEntry(english, columns[0], columns.size() > 2 ? columns[2] : columns[0]);
    }
    PublishTable(LanguageType::En, english);
    PublishTable(LanguageType::Ru, russian);
}

}  // namespace sample
