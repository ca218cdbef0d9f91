#pragma once

#include <string>

namespace engine {

/// Runs the app as the command line says. Gives the exit code: 0, 1 when an error was logged, or 2 for bad options,
/// script or content.
int RunProgram(const std::string& title, int argc, const char* const* argv);

}  // namespace engine
