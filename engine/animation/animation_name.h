#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of a parameter or state, reduced to a number. Keep those of each step in constexpr constants.
class AnimationName {
public:
    constexpr AnimationName() = default;
    constexpr AnimationName(std::string_view text) {
        for (const char letter : text) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * kPrime;
    }
    constexpr AnimationName(const char* text) : AnimationName(std::string_view(text)) {}
    AnimationName(const std::string& text) : AnimationName(std::string_view(text)) {}

    constexpr bool operator==(const AnimationName&) const = default;

private:
    // 64-bit FNV-1a
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace engine
