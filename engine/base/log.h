#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The program's log, written to standard error, and also to a file while a LogFile lives. Errors are counted, and
/// decide the exit code.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Errors logged in this run.
    static int ErrorCount();
};

/// Copies every line of the log into a file, and keeps standard error to the lines from a level up, for as long as it
/// lives. Each run adds to the file, which starts over once it has grown large.
class LogFile {
public:
    LogFile(const std::string& path, LogLevel terminalLevel);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    friend class Log;

    LogFile* outer_;
    std::FILE* file_ = nullptr;
    LogLevel terminalLevel_;
};

/// Collects the log in place of standard error for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Removes and returns the collected lines of one level.
    std::vector<std::string> Take(LogLevel level);
    /// Removes and returns those of one level that hold the text.
    std::vector<std::string> Take(LogLevel level, std::string_view part);
    /// Removes and returns every collected line, in order.
    std::vector<std::pair<LogLevel, std::string>> TakeAll() { return std::exchange(lines_, {}); }
    bool Contains(std::string_view text) const;

private:
    friend class Log;

    LogCapture* outer_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
