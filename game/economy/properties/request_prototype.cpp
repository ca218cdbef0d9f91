#include "game/economy/properties/request_prototype.h"

#include "engine/base/log.h"
#include "engine/reflect/json.h"

namespace game {

void RequestPrototype::Describe(engine::Description<RequestPrototype>& type) {
    type.Field("code", &RequestPrototype::code).Field("message", &RequestPrototype::message);
}

std::optional<RequestPrototype> RequestPrototype::Parse(std::string_view text) {
    // A reply without its time is no reply, though the reader would keep the default for an absent member.
    if (text.find("\"message\"") == std::string_view::npos) return std::nullopt;
    try {
        return engine::FromJson<RequestPrototype>(text);
    } catch (const engine::Error& error) {
        engine::Log::Warning("the time service's reply is unreadable: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace game
