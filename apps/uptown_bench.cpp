#include "bench/figures.h"

int main(int argc, char** argv) {
    return bench::PrintFigures({argv + 1, argv + argc});
}
