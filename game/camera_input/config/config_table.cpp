/*
 * Turns the mode table into JSON and lays JSON over it. A file has one section for each mode, with
 * the transition times beside them under a reserved name, and Override goes through AddMode for
 * modes that the table does not have yet.
 */
#include "game/camera_input/config/config_table.h"

#include "engine/reflect/dynamic_value.h"

namespace game::camera {

using engine::DynamicValue;

namespace {

constexpr char kTransitions[] = "Transitions";

/// The cameras read each key as one kind, and would fail on any other in every frame.
void Replace(ParamSet& params, std::string_view key, Param value) {
    if (const Param* old = params.Find(key); old && old->index() != value.index()) {
        throw engine::Error("\"{}\" is another kind of parameter", key);
    }
    params[key] = std::move(value);
}

}  // namespace

std::string ConfigTable::ToJson() const {
    DynamicValue::Map file;
    for (const auto& [mode, params] : Params) {
        DynamicValue::Map members;
        for (const auto& [key, param] : params) members.emplace_back(key, SerializeParam(param));
        file.emplace_back(mode, std::move(members));
    }
    if (Params.size() > 1) file.emplace_back(kTransitions, DynamicValue::Map(Transitions.begin(), Transitions.end()));
    return DynamicValue(std::move(file)).ToJson();
}

ParamSet& ConfigTable::AddMode(std::string_view mode) {
    // Copied before the insertion, which may move the entries that a reference to "Default" would
    // point to.
    ParamSet copy = Params.At(kDefaultMode);
    // A Transitions section that came before the mode's own has set the time already, and it is
    // kept.
    if (!Transitions.Find(mode)) Transitions[mode] = kDefaultTransitionSeconds;
    return Params[mode] = std::move(copy);
}

void ConfigTable::Override(std::string_view json) {
    const DynamicValue file = DynamicValue::FromJson(json);
    if (!file.IsMap()) return;
    for (const auto& [name, section] : file.AsMap()) {
        if (!section.IsMap()) continue;
        for (const auto& [key, value] : section.AsMap()) {
            if (name == kTransitions) {
                Transitions[key] = value.AsFloat();
            } else {
                // A mode is added with its first key, so an empty section adds none.
                Replace(Params.Find(name) ? Params[name] : AddMode(name), key, DeserializeParam(value));
            }
        }
    }
}

}  // namespace game::camera
