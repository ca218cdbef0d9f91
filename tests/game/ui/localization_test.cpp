/*
 * Checks how translation tables are read, looked up and written back. The fixture writes an
 * English and a Russian table before it makes the manager; a test then picks a language and reads
 * translations, labels or the remembered choice. The table format itself is tested without a
 * manager.
 */
#include "engine/base/files.h"
#include "engine/ui/label.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/localized_text.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class Localization : public test::EngineTest {
protected:
    LocalizationManager& Start(std::string_view russian = "a;А\n") {
        // The rows cover a Windows line end, a blank line, a surplus field, a key without a value
        // and a newline written as a backslash and an n.
        engine::WriteFile(content_ / "EnLocalizationFile.txt", "a;A\r\n  \nb;B;ignored\nbare\ntwo;1\\n2\n");
        engine::WriteFile(content_ / "RuLocalizationFile.txt", russian);
        return Make<LocalizationManager>();
    }
};

TEST_F(Localization, TranslatesKeysAndPassesAnythingElseThrough) {
    LocalizationManager& manager = Start();
    manager.ChangeLanguage(LanguageType::En);
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A"},      {"a~b", "AB"},  {"a~ ~b", "A B"}, {"~~", ""},       {"bare", ""},
        {"two", "1\n2"}, {"a~x", "a~x"}, {"x", "x"},       {"a~\t", "a~\t"},
    };
    // A tilde joins separately translated pieces. If one piece is unknown, the whole text comes
    // back unchanged, so "a~x" does not become "Ax".
    for (const auto& [text, translation] : cases) EXPECT_EQ(manager.Translate(text), translation);
    // "x" is missed twice but listed once, and the single space that passed through is not listed.
    EXPECT_THAT(manager.UnusedKeys(), testing::ElementsAre("x", "\t"));
}

TEST_F(Localization, LabelsFollowTheLanguageWhichIsRemembered) {
    auto& label = Make<engine::Label>();
    label.Text = "a";
    label.Host().Add<LocalizedText>();
    Start().ChangeLanguage(LanguageType::En);
    EXPECT_EQ(label.Text, "A");

    label.Host().SetActive(false);
    // The label is off during the change, so it has to catch up when it is switched on again.
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    label.Host().SetActive(true);
    // This is the Cyrillic letter, which looks the same as the Latin one expected above.
    EXPECT_EQ(label.Text, "А");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), LanguageType::Ru);
}

TEST_F(Localization, ARepeatedKeyIsRefusedAndNotRemembered) {
    LocalizationManager& manager = Start("a;1\na;2\n");
    EXPECT_THAT([&] { manager.ChangeLanguage(LanguageType::Ru); },
                testing::ThrowsMessage<engine::Error>("Found duplicate key: 'a.'"));
    // The failed load leaves no half-read table in use, and the choice is not stored, so a later
    // start does not return to the broken language.
    EXPECT_EQ(manager.Translate("a"), "a");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), LanguageType::None);
}

TEST(LocalizationTable, ReadsBackWhatItWrote) {
    using Files = LocalizationFileManager;
    // The newline survives the round trip and so does the empty value, but a key holding the
    // separator is left out.
    const Files::Table table{{"two\nlines", "две\nстроки"}, {"bad;key", "x"}, {"empty", ""}};
    EXPECT_EQ(Files::ParseCSVToDict(Files::ParseDictToCSV(table)), (Files::Table{table[0], table[2]}));
}

}  // namespace
}  // namespace game
