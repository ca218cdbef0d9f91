#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "bench/figures.h"

int main(int argc, char** argv) {
    try {
        return bench::PrintFigures({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "uptown-bench: {}\n", failure.what());
        return 1;
    }
}
