/*
 * Sends each log line either to the newest capture or to the newest LogFile and standard error.
 * Captures and files form two separate stacks, in which each object remembers the one it replaced,
 * so those of a kind must be destroyed in the reverse order of their making.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/base/run_state.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// Indexed by LogLevel, so the order must follow the enum's.
constexpr std::array kPrefixes{"", "warning: ", "error: "};
/// Enough for a message and its places; what content puts into one may be far longer.
constexpr size_t kLongestLine = 2000;

/// Past this a new run starts the file afresh.
constexpr std::uintmax_t kLargestFile = 4 << 20;

LogCapture* capture = nullptr;
LogFile* file = nullptr;
RunState<int> errorCount;

}  // namespace

void Log::Write(LogLevel level, std::string_view whole) {
    const std::string text = Abridge(whole, kLongestLine);
    // Counted ahead of the capture's early return, so captured errors count too.
    if (level == LogLevel::Error) ++*errorCount;
    if (capture) {
        capture->lines_.emplace_back(level, text);
        return;
    }
    const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], text);
    if (file && file->file_) std::fwrite(line.data(), 1, line.size(), file->file_);
    // Without a LogFile, every level is printed. With one, even if its file did not open, its
    // terminal level decides.
    if (!file || level >= file->terminalLevel_) std::fwrite(line.data(), 1, line.size(), stderr);
}

int Log::ErrorCount() {
    return *errorCount;
}

LogFile::LogFile(const std::string& path, LogLevel terminalLevel)
    : outer_(std::exchange(file, this)), terminalLevel_(terminalLevel) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    fs::create_directories(fs::path(path).parent_path(), unknown);
    // The size is asked first because that call sets the error code tested after it. For a file
    // that does not exist it returns the largest value, which would otherwise pass for a large
    // file.
    const bool isLarge = fs::file_size(path, unknown) > kLargestFile && !unknown;
    file_ = std::fopen(path.c_str(), isLarge ? "w" : "a");
    if (!file_) {
        // This object is already the current one but has no file, so the warning can reach only a
        // capture or standard error.
        Log::Warning("cannot write the log to {}", path);
        return;
    }
    // Whole lines reach the file at once, so that it is complete however the program ends.
    std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
    file = outer_;
}

LogCapture::LogCapture() : outer_(std::exchange(capture, this)) {}

LogCapture::~LogCapture() {
    capture = outer_;
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    // Every line contains the empty text, so only the level selects.
    return Take(level, "");
}

std::vector<std::string> LogCapture::Take(LogLevel level, std::string_view part) {
    std::vector<std::string> taken;
    std::erase_if(lines_, [&](const auto& line) {
        const bool takes = line.first == level && line.second.find(part) != std::string::npos;
        if (takes) taken.push_back(line.second);
        return takes;
    });
    return taken;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

}  // namespace engine
