#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/byte_hash.h"

namespace engine {

/// The name of a parameter or state, reduced to a number. Keep those of each step in constexpr constants.
///
/// It also views its text, to name what content lacks, so the text must outlive it: a literal, or a string that is
/// kept at least as long as the name.
class AnimationName {
public:
    constexpr AnimationName() = default;
    constexpr AnimationName(std::string_view text) : hash_(ByteHash::Of(text)), text_(text) {}
    constexpr AnimationName(const char* text) : AnimationName(std::string_view(text)) {}
    AnimationName(const std::string& text) : AnimationName(std::string_view(text)) {}

    constexpr std::string_view Text() const { return text_; }

    constexpr bool operator==(const AnimationName& other) const { return hash_ == other.hash_; }

private:
    uint64_t hash_ = ByteHash::Of("");
    std::string_view text_;
};

}  // namespace engine
