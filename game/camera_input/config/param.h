#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/camera_input/config/named_list.h"
#include "game/prelude.h"

namespace engine {
class DynamicValue;
}

namespace game::camera {

/// A number with the limits that the tuning window offers for it.
struct RangeParam {
    float value = 0, min = 0, max = 0;

    bool operator==(const RangeParam&) const = default;
};

/// One of a list of options.
struct SelectionParam {
    int index = 0;
    std::vector<std::string> options;

    /// -1 when there is no such option.
    int Find(std::string_view option) const;

    bool operator==(const SelectionParam&) const = default;
};

/// The kinds of parameter, in the order of Param's alternatives. Their names are the tags in a configuration file.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

using Param = std::variant<bool, RangeParam, Vec3, Vec2, std::string, SelectionParam>;
using ParamSet = NamedList<Param>;

/// Numbers and vectors ease from one value to the other; the other kinds take the new value at once.
void Interpolate(Param& result, const Param& from, const Param& to, float t);

/// A parameter is stored as a list: the tag of its kind, then its values. Reading throws Error on anything else.
engine::DynamicValue SerializeParam(const Param& param);
Param DeserializeParam(const engine::DynamicValue& list);

}  // namespace game::camera
