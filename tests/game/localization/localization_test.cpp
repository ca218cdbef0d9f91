/*
 * Checks translation from the key tables on disk to the text on a label, with a small English and
 * Russian table written afresh for each start. Tests then switch the language on the manager and
 * look at translated strings, labels and the remembered language. Damaged tables have to fail
 * while loading, with the file and line in the message. The last test needs no engine and sends a
 * table through the writer and the parser.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/content/text_asset.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_text.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace std::string_literals;

class Localization : public test::EngineTest {
protected:
    // Both files must be on disk before the manager is made. The English one holds the tolerated
    // oddities: a CRLF ending, a line of blanks, a third column that is ignored, a key without a
    // separator, and a written backslash-n that becomes a line break.
    LocalizationManager& Start(std::string_view russian = "a;А\n") {
        engine::WriteFile(content_ / "EnLocalizationFile.txt", "a;A\r\n  \nb;B;ignored\nbare\ntwo;1\\n2\n");
        engine::WriteFile(content_ / "RuLocalizationFile.txt", russian);
        return Make<LocalizationManager>();
    }
};

TEST_F(Localization, TranslatesKeysAndPassesAnythingElseThrough) {
    LocalizationManager& manager = Start();
    manager.ChangeLanguage(LanguageType::En);
    // A tilde splits the text into parts that are translated and joined, so "a~b" gives "AB", and
    // a blank part stays a blank. One unknown part is enough to return the whole text untouched,
    // tilde included: "a~x" stays "a~x". A known key with no translation gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A"},      {"a~b", "AB"},  {"a~ ~b", "A B"}, {"~~", ""},       {"bare", ""},
        {"two", "1\n2"}, {"a~x", "a~x"}, {"x", "x"},       {"a~\t", "a~\t"},
    };
    for (const auto& [text, translation] : cases) EXPECT_EQ(manager.Translate(text), translation);
    // Though x was looked up twice it is listed once, and the plain blank is not listed at all.
    EXPECT_THAT(manager.UnusedKeys(), testing::ElementsAre("x", "\t"));
}

TEST_F(Localization, LabelsFollowTheLanguageWhichIsRemembered) {
    auto& label = Make<engine::Label>();
    label.Text = "a";
    label.Host().Add<LocalizedText>();
    Start().ChangeLanguage(LanguageType::En);
    EXPECT_EQ(label.Text, "A");

    // A label that is inactive during the change has to catch up when it becomes active again.
    label.Host().SetActive(false);
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    label.Host().SetActive(true);
    EXPECT_EQ(label.Text, "А");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), LanguageType::Ru);
}

TEST_F(Localization, ARepeatedKeyIsRefusedAndNotRemembered) {
    LocalizationManager& manager = Start();
    // Content is checked as it loads; a table can still change later.
    LocalizationFileManager::LoadLocalizationFile(LanguageType::Ru)->Text = "a;1\na;2\n";
    EXPECT_THAT([&] { manager.ChangeLanguage(LanguageType::Ru); },
                testing::ThrowsMessage<engine::Error>("Found duplicate key: 'a.'"));
    // After the refusal no table is in force, so the key itself comes back, and the stored
    // language is still None.
    EXPECT_EQ(manager.Translate("a"), "a");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), LanguageType::None);
}

TEST_F(Localization, AMissingOrDamagedTableIsRefusedAtLoadWithItsFileAndLine) {
    const struct {
        // A std::string rather than a char pointer, because one table contains zero bytes. Its s
        // suffix keeps them; a plain literal would end at the first.
        std::string Table;
        const char* Fault;
    } cases[] = {
        {"a;1\nb;2\na;3\n", "RuLocalizationFile.txt: line 3: the key \"a\" stands twice"},
        {"a;1\nb;", "RuLocalizationFile.txt: line 2: the table ends in the middle of this line"},
        {"a;1\n\xD0\xFF;2\n", "RuLocalizationFile.txt: line 2: this is no text in UTF-8"},
        {"a;1\nb\0\0;2\n"s, "RuLocalizationFile.txt: line 2: this is no text in UTF-8"},
        {"a;1\n;2\n", "RuLocalizationFile.txt: line 2: the line has no key"},
        {"\n", "RuLocalizationFile.txt: line 1: the table holds no translations"},
    };
    for (const auto& [table, fault] : cases) {
        Restart();
        EXPECT_THAT(
            [&] {
                // The frames belong inside the checked call, so a refusal counts whether it comes
                // from Start or from the loading that follows.
                Start(table);
                RunFrames();
            },
            testing::ThrowsMessage<engine::InputError>(testing::HasSubstr(fault)))
            << fault;
    }
    Restart();
    std::filesystem::remove(content_ / "RuLocalizationFile.txt");
    // A directory under the table's name must count as a missing table, not as one that can be
    // opened.
    std::filesystem::create_directory(content_ / "RuLocalizationFile.txt");
    engine::WriteFile(content_ / "EnLocalizationFile.txt", "a;A\n");
    EXPECT_THAT(
        [&] {
            Make<LocalizationManager>();
            RunFrames();
        },
        testing::ThrowsMessage<engine::InputError>(testing::HasSubstr("RuLocalizationFile: there is no such")));
}

TEST(LocalizationTable, ReadsBackWhatItWrote) {
    using Files = LocalizationFileManager;
    // The line break in a key and in a value survives the round trip, and so does an empty value.
    // A key containing the separator cannot be represented and is left out, hence only entries 0
    // and 2 come back.
    const Files::Table table{{"two\nlines", "две\nстроки"}, {"bad;key", "x"}, {"empty", ""}};
    EXPECT_EQ(Files::ParseCSVToDict(Files::ParseDictToCSV(table)), (Files::Table{table[0], table[2]}));
}

}  // namespace
}  // namespace game
