#pragma once

#include <span>
#include <string>

namespace engine {

/// Runs described operations on one content file without a game: opens it in edit mode, gives an object a component
/// for the run where it lacks one, sets fields, calls methods by name, prints the log, and saves only when every step
/// succeeded. The arguments are those after the program's name:
///
///   FILE [--content DIR] --on OBJECT-PATH COMPONENT [--set FIELD=VALUE]... --call METHOD[=ARGUMENT]... [--out FILE]
///
/// A VALUE is JSON or a bare text. A reference is given by its path: "OBJECT-PATH" in the file, "OBJECT-PATH:COMPONENT"
/// for a component on that object, or a resource path.
///
/// Gives the exit code: 0 when saved, 1 when a step failed and nothing was written, 2 for bad arguments.
int RunContentTool(std::span<const std::string> arguments);

}  // namespace engine
