#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace game {

/// The game's one entry to JSON for object graphs: the save profile, camera configurations and the quest list.
class ZarvoSerializier {
public:
    template <class T>
    static std::string JSONSerialize(const T& value) {
        return engine::ToJson(value, engine::JsonForm::Graph);
    }

    /// Throws on text that is empty, malformed or no T.
    template <class T>
    static T JSONDeserialize(std::string_view text) {
        return engine::FromJson<T>(text);
    }
};

}  // namespace game
