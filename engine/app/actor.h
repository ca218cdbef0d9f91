#pragma once

#include <string>
#include <string_view>

#include "engine/app/app.h"

namespace engine {

/// Works a running app as a player would. Scripts and playthrough tests are made of these operations. What a player
/// could not do is logged as an error.
class Actor {
public:
    /// The finger that taps. Those below it are free for holding and dragging meanwhile.
    static constexpr int kTapFinger = 9;

    explicit Actor(App& app) : app_(app) {}

    /// Lets that many real seconds of the run pass.
    void Wait(double seconds);
    /// Presses and releases at the centre of the shown widget whose path ends so, which takes two frames.
    void Tap(std::string_view path);
    static void Screenshot(const std::string& file);

private:
    App& app_;
};

}  // namespace engine
