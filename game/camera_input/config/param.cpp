/*
 * Blends parameters and converts them to and from the list form of a configuration file. A
 * parameter's kind is its index in the variant, cast to ConfigValue to write the tag and matched
 * by a switch to read it. A new kind therefore needs an alternative and an enumerator at the same
 * position, a Values overload and a case in DeserializeParam.
 */
#include "game/camera_input/config/param.h"

#include "engine/base/checked.h"
#include "engine/reflect/dynamic_value.h"
#include "engine/reflect/enum.h"
#include "game/core/maths/interpolation.h"

namespace game::camera {

using engine::DynamicValue;

namespace {

template <class T>
T Blend(const T& from, const T& to, float t) {
    return Interpolation::LerpS2(from, to, t);
}

// Chosen over the template for ranges, this eases the limits along with the value.
RangeParam Blend(const RangeParam& from, const RangeParam& to, float t) {
    return {Blend(from.value, to.value, t), Blend(from.min, to.min, t), Blend(from.max, to.max, t)};
}

// Leaves the result untouched and returns false unless both sides hold a T, so the caller can try
// the next kind. The blend is finished before it is assigned, so the result may be the same object
// as either side.
template <class T>
bool BlendAs(Param& result, const Param& from, const Param& to, float t) {
    const bool applies = std::holds_alternative<T>(from) && std::holds_alternative<T>(to);
    if (applies) result = Blend(std::get<T>(from), std::get<T>(to), t);
    return applies;
}

// The order of the values in these overloads must match the indices in DeserializeParam, shifted
// by one for the tag: a range of 60, 20, 100 is stored as "Range", 60, 20, 100 and read from
// places 1 to 3.
DynamicValue::List Values(bool flag) {
    return {flag};
}
DynamicValue::List Values(const RangeParam& range) {
    return {range.value, range.min, range.max};
}
DynamicValue::List Values(Vec3 v) {
    return {v.x, v.y, v.z};
}
DynamicValue::List Values(Vec2 v) {
    return {v.x, v.y};
}
DynamicValue::List Values(const std::string& text) {
    return {text};
}

DynamicValue::List Values(const SelectionParam& selection) {
    DynamicValue::List values{selection.index};
    values.insert(values.end(), selection.options.begin(), selection.options.end());
    return values;
}

// Place 0 holds the tag and place 1 the index, so the options start at 2. The index is checked
// only once they are all read.
SelectionParam ReadSelection(const DynamicValue& list) {
    SelectionParam selection{list[1].AsInt()};
    for (size_t i = 2; i < list.AsList().size(); ++i) selection.options.push_back(list[i].AsText());
    if (!engine::IsValidIndex(selection.options, selection.index)) {
        throw engine::Error("a selection has no option {}", selection.index);
    }
    return selection;
}

}  // namespace

int SelectionParam::Find(std::string_view option) const {
    const auto found = std::ranges::find(options, option);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

void Interpolate(Param& result, const Param& from, const Param& to, float t) {
    if (BlendAs<RangeParam>(result, from, to, t) || BlendAs<Vec3>(result, from, to, t) ||
        BlendAs<Vec2>(result, from, to, t))
        return;
    // Mixed kinds end here too: from a range to a flag, the flag is taken whatever t is, even at
    // 0.
    result = to;
}

DynamicValue SerializeParam(const Param& param) {
    DynamicValue::List list = std::visit([](const auto& value) { return Values(value); }, param);
    list.insert(list.begin(), engine::EnumName(static_cast<ConfigValue>(param.index())));
    return list;
}

Param DeserializeParam(const DynamicValue& list) {
    const std::string& tag = list[0].AsText();
    if (const auto kind = engine::ParseEnum<ConfigValue>(tag)) {
        switch (*kind) {
            case ConfigValue::Bool: return list[1].AsBool();
            case ConfigValue::Range: return RangeParam{list[1].AsFloat(), list[2].AsFloat(), list[3].AsFloat()};
            case ConfigValue::Vector3: return Vec3{list[1].AsFloat(), list[2].AsFloat(), list[3].AsFloat()};
            case ConfigValue::Vector2: return Vec2{list[1].AsFloat(), list[2].AsFloat()};
            case ConfigValue::String: return list[1].AsText();
            case ConfigValue::Selection: return ReadSelection(list);
        }
    }
    // Reached only for an unknown tag, since each case above returns.
    throw engine::Error("\"{}\" is no kind of parameter", tag);
}

}  // namespace game::camera
