/*
 * Starts a program with its standard output on a pipe, reads that output by lines and collects the
 * exit code. The process id is also the state: once Wait has reaped the program it is zero, and
 * further signals and waits do nothing.
 */
#include "tests/support/child_process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace test {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close when the program starts, but the copy made by dup2 does not carry the flag
    // and stays open as its output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw engine::Error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the reader would never meet the end of the output.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw engine::Error("cannot start {}", command[0]);
    }
    output_ = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    // The signal goes first, since Wait blocks until the output closes.
    Signal(SIGTERM);
    Wait();
    std::fclose(output_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF; line += static_cast<char>(letter)) {
        if (letter == '\n') return line;
    }
    return std::nullopt;
}

void ChildProcess::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

int ChildProcess::Wait() {
    if (id_ == 0) return -1;
    while (ReadLine()) continue;  // a full pipe would hold it up
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
