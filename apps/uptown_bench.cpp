#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "bench/figures.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    try {
        // The game's own notes would bury the figures; they go to a file, and the terminal keeps what went wrong.
        const engine::LogFile log((std::filesystem::temp_directory_path() / "uptown-bench.log").string(),
                                  engine::LogLevel::Warning);
        return bench::PrintFigures({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "uptown-bench: {}\n", failure.what());
        return 1;
    }
}
