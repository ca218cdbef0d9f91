/*
 * Hands the whole command line to the engine under the program name Uptown.
 */
#include "engine/app/program.h"

int main(int argc, char** argv) {
    return engine::RunProgram("Uptown", argc, argv);
}
