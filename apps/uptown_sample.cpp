#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "sample/sample.h"

namespace {

/// Keeps the game's running commentary off the terminal, and shows its warnings and errors at the end.
struct ComplaintsOnly : engine::LogCapture {
    ~ComplaintsOnly() {
        for (const engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error}) {
            for (const std::string& line : Take(level)) fmt::print(stderr, "uptown-sample: {}\n", line);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: uptown-sample FOLDER\nWrites the sample content into the folder.\n");
        return 2;
    }
    try {
        ComplaintsOnly log;
        sample::WriteSample(argv[1]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "uptown-sample: {}\n", failure.what());
        return 1;
    }
}
