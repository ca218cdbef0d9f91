/*
 * Text helpers without state, shared by the reader of the tables and the translator.
 */
#include "game/localization/localization_utils.h"

#include "engine/base/text.h"

namespace game::LocalizationUtils {

bool StringIsWhiteSpaces(std::string_view text) {
    // An empty text gives npos too and so counts as white space.
    return text.find_first_not_of(' ') == text.npos;
}

void SplitTextOnKeys(std::string_view text, std::vector<std::string_view>& keys, bool exceptWhiteSpaces) {
    for (const std::string_view key : engine::Split(text, '~')) {
        // Empty pieces are dropped in either mode: "a~~b" gives "a" and "b".
        if (!key.empty() && !(exceptWhiteSpaces && StringIsWhiteSpaces(key))) keys.push_back(key);
    }
}

std::string EscapeLineBreaks(std::string_view text) {
    return engine::Replace(text, "\n", "\\n");
}

std::string UnescapeLineBreaks(std::string_view text) {
    return engine::Replace(text, "\\n", "\n");
}

}  // namespace game::LocalizationUtils
