// Small records kept as flat JSON in plain preference strings, outside the save profile.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/reflect/json.h"
#include "engine/storage/preferences.h"

namespace game {

template <class Record>
void WriteFlatRecord(std::string_view key, const Record& record) {
    engine::Preferences::SetString(key, engine::ToJson(record, engine::JsonForm::Flat));
}

/// Nothing when the key is absent or its text is damaged.
template <class Record>
std::optional<Record> ReadFlatRecord(std::string_view key) {
    if (!engine::Preferences::Has(key)) return std::nullopt;
    try {
        return engine::FromJson<Record>(engine::Preferences::GetString(key));
    } catch (const engine::Error& error) {
        engine::Log::Warning("The saved record {} is damaged and starts anew: {}", key, error.what());
        return std::nullopt;
    }
}

}  // namespace game
