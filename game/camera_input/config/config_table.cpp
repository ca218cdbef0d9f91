#include "game/camera_input/config/config_table.h"

#include "engine/reflect/dynamic_value.h"

namespace game::camera {

using engine::DynamicValue;

namespace {

constexpr char kTransitions[] = "Transitions";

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

void ConfigTable::Override(std::string_view json) {
    const DynamicValue file = DynamicValue::FromJson(json);
    if (!file.IsMap()) return;
    for (const auto& [name, section] : file.AsMap()) {
        if (!section.IsMap()) continue;
        for (const auto& [key, value] : section.AsMap()) {
            if (name == kTransitions) {
                Transitions[key] = value.AsFloat();
            } else {
                Params[name][key] = DeserializeParam(value);
            }
        }
    }
}

}  // namespace game::camera
