#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/app.h"

namespace engine {

/// Commands that act as a player would, one a line. docs/engine/app.md lists them.
class Script {
public:
    /// Both throw InputError, which names the first bad line, before anything has been played.
    static Script Load(const std::string& file);
    static Script Parse(std::string_view text, std::string_view name);

    /// Stops early when the app is over.
    void Play(App& app) const;

private:
    std::vector<std::function<void(App&)>> commands_;
};

}  // namespace engine
