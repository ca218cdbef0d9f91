#pragma once

#include <string>

#include "game/core/bases/base_list_scriptable.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// The kind of mark and arrow that a search for targets to take down uses, unless told otherwise.
inline constexpr char kKillMarkType[] = "Kill";
/// The kind of mark that quest items to pick up wear.
inline constexpr char kPickupMarkType[] = "Pickup";
/// The kind of mark and arrow on a vehicle that a quest wants.
inline constexpr char kVehicleMarkType[] = "Vehicle";

/// The look of one kind of screen mark.
struct MarkDetails {
    std::string markType;
    Ref<engine::Sprite> icon;
    Color color;
    Vec3 scale = Vec3::One();
    Vec2 offset;             ///< metres from the target, in the world's x and y
    float hideDistance = 0;  ///< metres

    static void Describe(Description<MarkDetails>& type);
};

/// The look of one kind of search arrow.
struct ArrowDetails {
    std::string markType;
    Color color;
    float hideDistance = 0;  ///< metres

    static void Describe(Description<ArrowDetails>& type);
};

/// A list of presets that go by their `markType`.
template <class Details>
class PresetList : public BaseListScriptable<Details> {
public:
    /// -1 when there is none.
    int GetIndexByType(std::string_view type) const {
        const auto found =
            std::find_if(this->begin(), this->end(), [&](const Details& d) { return d.markType == type; });
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
};

/// The presets of the screen marks. Asking for a type that is not listed throws.
class MarkListBase : public PresetList<MarkDetails> {
public:
    const MarkDetails& GetMarkByType(std::string_view type) const { return (*this)[GetIndexByType(type)]; }
};

/// The presets of the search arrows. Asking for a type that is not listed throws.
class ArrowListBase : public PresetList<ArrowDetails> {
public:
    const ArrowDetails& GetArrowByType(std::string_view type) const { return (*this)[GetIndexByType(type)]; }
};

}  // namespace game
