/*
 * Runs a function in a forked copy of the process and brings its string back through a pipe. The
 * child sends one tag byte, then the result or the exception's text, and leaves by _exit. The
 * parent reads to the end, collects the exit status, and returns the result or throws an Error.
 */
#include "engine/base/child_process.h"

#include <cerrno>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace engine {
namespace {

/// The first byte that the child sends tells which of the two follows.
constexpr char kResult = 'R';
constexpr char kFailure = 'F';
constexpr int kFailedExit = 1;

// One write may take only part of the bytes, so the loop sends the rest, and it retries when a
// signal interrupts.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string ReadAll(int file) {
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t read_ = read(file, chunk, sizeof chunk);
        if (read_ < 0 && errno == EINTR) continue;
        // Zero means that no write end is open any more. A read error also ends the loop, with
        // what has arrived so far.
        if (read_ <= 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(read_));
    }
}

[[noreturn]] void ServeInChild(int file, const std::function<std::string()>& work) {
    std::string message;
    try {
        message = kResult + work();
    } catch (const std::exception& failure) {
        message = kFailure + std::string(failure.what());
    }
    // _exit, not exit: the parent's buffers, files and saves are not this copy's to flush.
    _exit(WriteAll(file, message) ? 0 : kFailedExit);
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("was stopped by signal {}", WTERMSIG(status));
    return fmt::format("ended with code {}", WEXITSTATUS(status));
}

}  // namespace

std::string RunInChildProcess(const std::function<std::string()>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("cannot make a pipe for a child process: {}", std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) {
        // Saved first, because close may overwrite errno.
        const int failure = errno;
        close(ends[0]);
        close(ends[1]);
        throw Error("cannot start a child process: {}", std::strerror(failure));
    }
    if (child == 0) {
        close(ends[0]);
        ServeInChild(ends[1], work);
    }
    // While the parent held its own write end open, ReadAll would never see the end of the pipe.
    close(ends[1]);
    // Must come before waitpid: a child whose message overfills the pipe blocks until it is read,
    // and both would wait forever.
    std::string message = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Even an empty result carries its tag, so an empty message means that nothing was sent.
    const bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !message.empty();
    if (!whole) throw Error("the child process {} before it was done", HowItEnded(status));
    if (message.front() == kFailure) throw Error("{}", message.substr(1));
    return message.substr(1);
}

}  // namespace engine
