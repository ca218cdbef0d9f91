#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// The text, or when it is longer than `longest` bytes its start, cut between characters, and its length.
std::string Abridge(std::string_view text, size_t longest);

/// These read the whole text, free of locale, and give nothing when it is no such number.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
