/*
 * Turns the command line into an AppOptions. CLI11 finds the options and hands their texts to
 * small parsers here, which check the range and throw an InputError that names the option. The
 * lambdas store the results straight into the options, and folders not given are filled in after
 * the parsing.
 */
#include "engine/app/options.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
/// More than any machine has, and few enough to start.
constexpr int kMostThreads = 256;

// If the link cannot be read the path is empty, and the result is "content" in the working folder.
std::string ContentBesideProgram() {
    std::error_code unknown;
    return fs::read_symlink("/proc/self/exe", unknown).parent_path() / "content";
}

// A variable that is set but empty counts as not set. With HOME=/home/me and the name "game" the
// result is /home/me/.local/share/game.
std::string UserDataFolder(const std::string& name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw InputError("there is no home folder to save in; name a folder with --data");
}

// "800x600" splits into two sides and gives 800 and 600; "800" and "800x600x2" fail on the number
// of sides, before a side is read. Both limits are themselves allowed.
std::pair<int, int> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        const auto pixels = sides.size() == 2 ? ParseInteger(sides[index]) : std::nullopt;
        if (pixels && *pixels >= kSmallestSide && *pixels <= kLargestSide) return static_cast<int>(*pixels);
        throw InputError("--size: \"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide);
    };
    return {side(0), side(1)};
}

std::uint64_t ParseSeed(std::string_view text) {
    // Tested before the cast, which would turn -1 into a huge seed.
    if (const auto seed = ParseInteger(text); seed && *seed >= 0) return static_cast<std::uint64_t>(*seed);
    throw InputError("--seed: \"{}\" is not a whole number of 0 or more", text);
}

std::size_t ParseThreads(std::string_view text) {
    if (const auto threads = ParseInteger(text); threads && *threads >= 0 && *threads <= kMostThreads)
        return static_cast<std::size_t>(*threads);
    throw InputError("--threads: \"{}\" is not a whole number from 0 to {}", text, kMostThreads);
}

// Parse takes an empty folder for one not given, so an empty text must be refused here or the
// default would quietly replace it.
std::string ParseFolder(std::string_view option, const std::string& text) {
    if (text.empty()) throw InputError("{}: the folder's name is empty", option);
    return text;
}

double ParseSeconds(std::string_view text) {
    if (const auto seconds = ParseNumber(text); seconds && std::isfinite(*seconds) && *seconds >= 0) return *seconds;
    throw InputError("--seconds: \"{}\" is not a number of 0 or more", text);
}

}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::string& title, int argc, const char* const* argv) {
    AppOptions options{.Title = title};
    // Names both the program in the help and the default folder of the saves, so another title
    // means another save folder.
    const std::string name = CLI::detail::to_lower(title);
    CLI::App parser("Plays " + title + ".", name);
    const auto add = [&](const char* option, const char* value, const std::string& help, auto take) {
        parser.add_option_function<std::string>(option, take, help)->type_name(value);
    };
    using Text = const std::string&;
    add("--content", "DIR", "The content folder; by default the one beside the program",
        [&](Text text) { options.ContentFolder = ParseFolder("--content", text); });
    add("--data", "DIR", "Where saves go; by default the user's data folder",
        [&](Text text) { options.DataFolder = ParseFolder("--data", text); });
    add("--scene", "NAME", "The scene to start in", [&](Text text) { options.Scene = text; });
    add("--size", "WxH", "The picture's size in pixels",
        [&](Text text) { std::tie(options.Width, options.Height) = ParseSize(text); });
    parser.add_flag("--headless", options.Headless, "Run without window or sound, as fast as possible");
    add("--seed", "N", "The seed of the run's random numbers", [&](Text text) { options.Seed = ParseSeed(text); });
    add("--seconds", "S", "End once this time and the script are both over",
        [&](Text text) { options.Seconds = ParseSeconds(text); });
    add("--threads", "N",
        fmt::format("Threads that share the work, this one counted; 0, the default, is all there are up to {}",
                    Workers::kMostByDefault),
        [&](Text text) { options.Threads = ParseThreads(text); });
    add("--script", "FILE", "Play the commands in this file", [&](Text text) { options.ScriptFile = text; });
    parser.add_flag("--verbose", options.Verbose, "Show the whole log, not only warnings and errors");

    try {
        // CallForHelp is itself a ParseError, so its handler must stand first. An InputError from
        // the parsers above passes through with its own text.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        throw InputError("{} (see --help)", failure.what());
    }
    if (options.ContentFolder.empty()) options.ContentFolder = ContentBesideProgram();
    // Looked up only now, so that a machine without a home folder fails only when --data is
    // missing too.
    if (options.DataFolder.empty()) options.DataFolder = UserDataFolder(name);
    return options;
}

}  // namespace engine
