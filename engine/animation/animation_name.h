#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/byte_hash.h"

namespace engine {

/// The name of a parameter or state, reduced to a number. Keep those of each step in constexpr constants.
class AnimationName {
public:
    constexpr AnimationName() = default;
    constexpr AnimationName(std::string_view text) : hash_(ByteHash::Of(text)) {}
    constexpr AnimationName(const char* text) : AnimationName(std::string_view(text)) {}
    AnimationName(const std::string& text) : AnimationName(std::string_view(text)) {}

    constexpr bool operator==(const AnimationName&) const = default;

private:
    uint64_t hash_ = ByteHash::Of("");
};

}  // namespace engine
