#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/type_fwd.h"

namespace game {

/// The time service's reply.
struct RequestPrototype {
    int code = 0;
    std::int64_t message = 0;  ///< milliseconds since the start of 2022 in UTC

    /// Nothing when the text is not such a reply.
    static std::optional<RequestPrototype> Parse(std::string_view text);

    static void Describe(engine::Description<RequestPrototype>& type);
};

}  // namespace game
