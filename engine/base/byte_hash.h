/*
 * Computes a 64-bit hash byte by byte. No lengths are mixed in, so the same bytes give the same
 * value however they are split between calls.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

/// A running 64-bit FNV-1a hash.
class ByteHash {
public:
    static constexpr std::uint64_t Of(std::string_view bytes) {
        ByteHash hash;
        hash.AddBytes(bytes);
        return hash.Value();
    }

    constexpr void AddBytes(std::string_view bytes) {
        // The unsigned type matters: a negative char would be sign-extended and flip the upper
        // bits too.
        for (const std::uint8_t byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3;
    }

    /// For values without padding.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    constexpr std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace engine
