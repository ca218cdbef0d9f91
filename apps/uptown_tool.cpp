/*
 * Passes the arguments after the program's name to the content tool, whose result becomes the exit
 * code.
 */
#include <string>
#include <vector>

#include "engine/app/content_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return engine::RunContentTool(arguments);
}
