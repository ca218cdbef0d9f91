#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_fwd.h"

namespace engine {

/// The names of the 32 layers. Content gives them, in its ProjectSettings.
class Layers {
public:
    static constexpr int kCount = 32;

    static void SetNames(std::vector<std::string> names);
    /// -1, and reported as a content gap, when no layer has that name.
    static int Index(std::string_view name);
    static std::string Name(int layer);
};

/// A set of layers.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.Bits |= Bit(layer);
        return mask;
    }
    /// Names that no layer has add nothing, and are reported.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (Bits & Bit(layer)) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    static void Describe(Description<LayerMask>& type);

private:
    static constexpr uint32_t Bit(int layer) { return 1u << (static_cast<uint32_t>(layer) % Layers::kCount); }
};

}  // namespace engine
