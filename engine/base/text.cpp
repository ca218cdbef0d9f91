/*
 * Small stateless helpers for replacing, splitting, trimming, shortening and parsing text, working
 * on bytes. Split and Trim return views into the caller's text, which must outlive them, while
 * Replace and Abridge build new strings. Both parsers share one template that takes a number only
 * when it uses up the whole input.
 */
#include "engine/base/text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Checking the end refuses "12a"; from_chars itself refuses "", " 12" and "+12".
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever at the front, so it skips the loop.
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t found; (found = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Abridge(std::string_view text, size_t longest) {
    if (text.size() <= longest) return std::string(text);
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // text[cut] is the first byte left out. While it continues a character, the cut moves back to
    // that character's start.
    size_t cut = longest;
    while (cut > 0 && isContinuation(text[cut])) --cut;
    return fmt::format("{}... ({} bytes in all)", text.substr(0, cut), text.size());
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
