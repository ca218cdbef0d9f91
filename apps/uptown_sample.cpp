#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "sample/sample.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: uptown-sample FOLDER\nWrites the sample content into the folder.\n");
        return 2;
    }
    try {
        sample::WriteSample(argv[1]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "uptown-sample: {}\n", failure.what());
        return 1;
    }
}
