#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/ref.h"
#include "engine/reflect/type_fwd.h"

namespace engine {

/// What content hands to a described method: nothing, or one constant. An enum member is given by its number.
struct Argument {
    std::optional<bool> Flag;
    std::optional<double> Number;
    std::optional<std::string> Text;
    Ref<Tracked> Target;

    Argument() = default;
    Argument(bool flag) : Flag(flag) {}
    Argument(const char* text) : Text(text) {}
    Argument(std::string text) : Text(std::move(text)) {}
    Argument(Tracked& target) : Target(target) {}
    template <class T>
    Argument(const Ref<T>& target) : Target(target) {}
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Argument(T number) : Number(static_cast<double>(number)) {}

    bool IsEmpty() const { return !Flag && !Number && !Text && !Target; }

    static void Describe(Description<Argument>& type);
};

}  // namespace engine
