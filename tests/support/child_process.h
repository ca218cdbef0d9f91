#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// A running program whose standard output the test reads. It is stopped, if need be, when this goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    /// Waits for the next line; nothing once the program has closed its output.
    std::optional<std::string> ReadLine();

    void Signal(int signal) const;
    /// Waits for its end, and gives the exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace test
