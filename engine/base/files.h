#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A regular file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file whole or not at all, making its folders. Throws Error when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
