#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// An `enum class` names its members once, where it is declared. The names are read from the compiler's own
// spelling of a function signature, for the values -1 to 254.

namespace engine {

/// The names and values of one enumeration, by rising value.
class EnumInfo {
public:
    struct Member {
        std::string_view Name;
        int64_t Value;
    };

    /// Down to the game's special weapon names, which lie below -1.
    static constexpr int kLowest = -16;
    static constexpr int kProbed = 256;

    EnumInfo(const std::type_info& type, std::string_view signature);

    const std::string& Name() const { return name_; }
    std::span<const Member> Members() const { return members_; }

    /// The member's name; failing that the names of the single-bit members that make up the value, joined by ",";
    /// failing that the number.
    std::string NameOf(int64_t value) const;
    /// Reads what NameOf gives.
    std::optional<int64_t> Parse(std::string_view text) const;

private:
    std::string name_;
    std::vector<Member> members_;
};

namespace detail {

template <auto... Values>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* ProbeEnum(std::integer_sequence<int, Index...>) {
    return EnumSignature<static_cast<E>(Index + EnumInfo::kLowest)...>();
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
const EnumInfo& EnumOf() {
    static const EnumInfo info(typeid(E), detail::ProbeEnum<E>(std::make_integer_sequence<int, EnumInfo::kProbed>()));
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = EnumOf<E>().Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumOf<E>().Members()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace engine
