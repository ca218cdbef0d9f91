// Cutting up the texts and tables of the translation service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::LocalizationUtils {

/// Whether the text holds nothing but spaces. Tabs and line ends do not count as such.
bool StringIsWhiteSpaces(std::string_view text);

/// Appends the non-empty pieces between "~" characters to `keys`. They are views into `text`.
void SplitTextOnKeys(std::string_view text, std::vector<std::string_view>& keys, bool exceptWhiteSpaces);

/// Between real line breaks and the backslash and "n" that stand for one in a table.
std::string EscapeLineBreaks(std::string_view text);
std::string UnescapeLineBreaks(std::string_view text);

}  // namespace game::LocalizationUtils
