#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// A failure with a formatted message. Thrown inside a hook it is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Bad options, script or content. It ends the program with its message as one line, and exit code 2.
class InputError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
