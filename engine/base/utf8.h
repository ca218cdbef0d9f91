// Text is UTF-8 everywhere. These convert it for work by code point.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Capital letters for the Latin and Cyrillic alphabets; everything else stays.
std::string ToUpper(std::string_view text);

}  // namespace engine
