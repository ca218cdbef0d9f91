/*
 * Reads a text of commands, one a line, and plays them on an App. Parse hands the lines to
 * ParseLine, which looks up the verb in kVerbs and lets its parser build a closure; Play calls the
 * closures in order. The form of a command is checked while parsing. The closures own copies of
 * their arguments, since the script's text may be gone by the time they run.
 */
#include "engine/app/script.h"

#include <cstdio>

#include "engine/app/actor.h"
#include "engine/app/inspection.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/input/input_feed.h"

namespace engine {
namespace {

using Command = std::function<void(App&)>;

constexpr double kLargestNumber = 1e9;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

/// Cuts the first word off a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    // With no blank left, the whole text is the word and the rest becomes empty.
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = Trim(text.substr(word.size()));
    return word;
}

// Bounds the size in both directions; NaN fails the comparison too, so it gives nothing.
std::optional<double> Number(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

// Each of these gives nothing when the arguments do not fit.

Command Wait(std::string_view arguments) {
    const std::optional<double> seconds = Number(arguments);
    if (!seconds || *seconds < 0) return {};
    return [=](App& app) { Actor(app).Wait(*seconds); };
}

Command PressKey(std::string_view arguments) {
    // Cut at the last gap, as key names may hold blanks: "Left Shift down" gives "Left Shift" and
    // "down".
    const size_t lastGap = arguments.find_last_of(kBlanks);
    if (lastGap == std::string_view::npos) return {};
    const std::string_view name = Trim(arguments.substr(0, lastGap));
    const std::string_view motion = arguments.substr(lastGap + 1);
    if (motion != "down" && motion != "up") return {};
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw Error("there is no key \"{}\"", name);
    return [key, down = motion == "down"](App&) { InputFeed::SetKey(*key, down); };
}

Command Tap(std::string_view path) {
    return [path = std::string(path)](App& app) { Actor(app).Tap(path); };
}

Command TouchScreen(std::string_view arguments) {
    const std::optional<int64_t> number = ParseInteger(TakeWord(arguments));
    // Fingers from kTapFinger up are refused. The usage text in kVerbs spells out the allowed
    // range and must change with it.
    if (!number || *number < 0 || *number >= Actor::kTapFinger) return {};
    const auto finger = static_cast<int>(*number);
    if (arguments == "up") return [=](App&) { InputFeed::LiftFinger(finger); };

    const std::optional<double> x = Number(TakeWord(arguments));
    const std::optional<double> y = Number(arguments);
    if (!x || !y) return {};
    return [=](App&) { InputFeed::PutFinger(finger, {static_cast<float>(*x), static_cast<float>(*y)}); };
}

Command Screenshot(std::string_view file) {
    return [file = std::string(file)](App&) { Actor::Screenshot(file); };
}

Command Print(std::string_view name) {
    return [name = std::string(name)](App&) {
        for (const std::string& line : DescribeObjects(name)) fmt::print("{}\n", line);
        // Flushed at once, as output to a pipe is otherwise held back until its buffer is full.
        std::fflush(stdout);
    };
}

// parse gives an empty Command for arguments that do not fit, and ParseLine then shows usage.
struct Verb {
    std::string_view name;
    std::string_view usage;
    Command (*parse)(std::string_view arguments);
};

constexpr Verb kVerbs[] = {
    {"wait", "SECONDS", Wait},          {"key", "NAME down|up", PressKey},
    {"tap", "WIDGET/PATH", Tap},        {"touch", "FINGER X Y, or FINGER up, with a finger from 0 to 8", TouchScreen},
    {"screenshot", "FILE", Screenshot}, {"print", "NAME", Print},
};

Command ParseLine(std::string_view line) {
    const std::string_view word = TakeWord(line);
    const auto verb = std::ranges::find(kVerbs, word, &Verb::name);
    if (verb == std::end(kVerbs)) throw Error("there is no command \"{}\"", word);
    // A verb without arguments never reaches its parser, so the parsers may count on a trimmed
    // text that is not empty.
    if (Command command = line.empty() ? nullptr : verb->parse(line)) return command;
    throw Error("\"{}\" takes {}", word, verb->usage);
}

}  // namespace

Script Script::Load(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw InputError("{}: cannot read the script", file);
    return Parse(*text, file);
}

Script Script::Parse(std::string_view text, std::string_view name) {
    Script script;
    int number = 0;
    // Some editors begin a file with an invisible byte-order mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (const std::string_view written : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number fits the one an
        // editor shows.
        ++number;
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            script.commands_.push_back(ParseLine(line));
        } catch (const Error& failure) {
            throw InputError("{}:{}: {}", name, number, failure.what());
        }
    }
    return script;
}

void Script::Play(App& app) const {
    for (const Command& command : commands_) {
        // Asked before each command, as the one before may have run frames in which the game quit.
        if (app.IsOver()) return;
        command(app);
    }
}

}  // namespace engine
