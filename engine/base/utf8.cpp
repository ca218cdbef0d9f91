/*
 * Converts between UTF-8 bytes and code points, and builds ToUpper on the two conversions.
 * Decoding takes one code point at a time off the front of a view, so each step shortens the text
 * and the loop ends. Encoding works out the number of trail bytes from the size of the code.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr int kBitsPerTrailByte = 6;
constexpr unsigned kTrailMask = 0x3F;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCodePoint(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    // The count of leading ones is 0 for ASCII, 1 for a trail byte and 2 to 4 for a lead byte. For
    // 0xD0 it is 2, the mask is 0x1F and 0x10 remains.
    char32_t code = static_cast<unsigned char>(text.front()) & (0x7F >> length);
    text.remove_prefix(1);
    if (length == 1 || length > 4) return kReplacement;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so that it can start the next
        // character.
        if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
        code = code << kBitsPerTrailByte | (text.front() & kTrailMask);
        text.remove_prefix(1);
    }
    // Surrogates, and codes above the last one, are not characters in any text.
    const bool isCharacter = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
    return isCharacter ? code : kReplacement;
}

char32_t Capital(char32_t letter) {
    if (letter >= U'a' && letter <= U'z') return letter - U'a' + U'A';
    if (letter >= U'а' && letter <= U'я') return letter - U'а' + U'А';
    // U'ё' lies outside the range from U'а' to U'я', so it needs a case of its own.
    return letter == U'ё' ? U'Ё' : letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        // U+0439 needs one trail byte: 0xC0 | 0x10 gives 0xD0, then 0x80 | 0x39 gives 0xB9.
        int trail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeadMarks[trail] | code >> trail * kBitsPerTrailByte);
        while (trail-- > 0) bytes += static_cast<char>(0x80 | (code >> trail * kBitsPerTrailByte & kTrailMask));
    }
    return bytes;
}

std::string ToUpper(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) code = Capital(code);
    return EncodeUtf8(codes);
}

}  // namespace engine
