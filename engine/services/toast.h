#pragma once

#include <string>

namespace engine {

/// The one line of text that the system shows over the game for a moment.
class Toast {
public:
    /// Replaces the line that is showing.
    static void Show(std::string text);
    /// Empty when none is showing.
    static std::string Current();
};

}  // namespace engine
