/*
 * Keeps the list of measurements, runs the ones asked for and prints their figures, with times
 * also given relative to the reference step. Measurements add themselves to the list while static
 * objects are being constructed, and PrintFigures later checks the requested names against it
 * before running any. The unit word inside a figure's name decides whether it is a time and how it
 * converts to seconds. The file also has the timing helpers that measurements share and the
 * temporary folder that they write to.
 */
#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/checked.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"

namespace bench {
namespace {

/// The name under which the reference itself is printed.
constexpr std::string_view kReferenceName = "reference_step_ms";

/// A unit of time in which figures are given, and how a figure in it becomes seconds.
struct TimeUnit {
    std::string_view Word;
    double (*Seconds)(double figure);
};

// Frames a second are inverted: 50 fps becomes 0.02 s.
constexpr TimeUnit kTimeUnits[] = {
    {"s", [](double seconds) { return seconds; }},
    {"ms", [](double milliseconds) { return milliseconds / 1e3; }},
    {"us", [](double microseconds) { return microseconds / 1e6; }},
    {"fps", [](double framesASecond) { return 1 / framesASecond; }},
};

/// The unit among the words of a figure's name, if it is a time.
const TimeUnit* UnitOf(std::string_view name) {
    for (const std::string_view word : engine::Split(name, '_')) {
        const auto unit = std::ranges::find(kTimeUnits, word, &TimeUnit::Word);
        // The first word that is a unit wins, wherever it stands: `city_frame_ms_t1` is in ms. A
        // name without one, such as `crowd_x2_ratio`, is no time.
        if (unit != std::end(kTimeUnits)) return &*unit;
    }
    return nullptr;
}

/// The name of a time figure's ratio to the reference.
std::optional<std::string> ReferenceRatioName(std::string_view name) {
    const TimeUnit* unit = UnitOf(name);
    if (!unit || name == kReferenceName) return std::nullopt;
    std::string ratio;
    for (const std::string_view word : engine::Split(name, '_')) {
        // Drops the unit and keeps the other words in order, so `city_frame_ms_t1` becomes
        // `city_frame_t1_ref`.
        if (word != unit->Word) ratio.append(word).append("_");
    }
    return ratio + "ref";
}

/// The names under which a measurement's figures print: each figure's own and, for a time, its ratio's.
std::vector<std::string> PrintedNames(const Measurement& measurement) {
    std::vector<std::string> names;
    for (const std::string& name : measurement.Names) {
        names.push_back(name);
        if (auto ratio = ReferenceRatioName(name)) names.push_back(std::move(*ratio));
    }
    return names;
}

/// The folder of this run's data under the system's temporary folder, named for the process so that runs at once keep
/// apart, and removed at the end.
class RunFolder {
public:
    static std::filesystem::path Path() {
        // Constructed on the first call and destroyed at normal exit, which is when the folder is
        // deleted.
        static const RunFolder folder;
        return folder.path_;
    }

    // A copy's destructor would delete the folder while it is still in use.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    RunFolder() : path_(std::filesystem::temp_directory_path() / fmt::format("uptown-bench-{}", getpid())) {}
    ~RunFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

}  // namespace

Measurement::Measurement(std::vector<std::string> names, Figures (*run)()) : Names(std::move(names)), Run(run) {
    // Stores the object's own address, so a measurement must stay in place for as long as the list
    // is used.
    All().push_back(this);
}

std::vector<const Measurement*>& Measurement::All() {
    // A static inside the function exists by the first call, whichever source file's measurements
    // are constructed first.
    static std::vector<const Measurement*> all;
    return all;
}

std::string FreshDataFolder(const std::string& name) {
    const std::filesystem::path folder = RunFolder::Path() / name;
    // Deletes what an earlier call left under this name. The path is returned without the folder
    // being created here.
    std::filesystem::remove_all(folder);
    return folder.string();
}

void AsAReturningPlayer() {
    for (const char* key : {"finishedTutorial", "canOpenCar", "claimed", "Rate_Game"})
        engine::Preferences::SetInt(key, 1);
}

double SecondsOf(const std::function<void()>& work) {
    // The steady clock is not moved by changes to the system's time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> Fastest(const std::vector<std::function<double()>>& timings, int rounds) {
    // Infinity gives way to the first real timing; with no rounds it would be the result.
    std::vector<double> best(timings.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        // Two timings run as A, B, A, B. If A gives 5 then 4 and B gives 2 then 3, the result is
        // {4, 2} and BestRatio makes it 2.
        for (size_t timing = 0; timing < timings.size(); ++timing) {
            best[timing] = std::min(best[timing], timings[timing]());
        }
    }
    return best;
}

double BestRatio(const std::function<double()>& subject, const std::function<double()>& baseline, int rounds) {
    const std::vector<double> best = Fastest({subject, baseline}, rounds);
    return best.front() / best.back();
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds) {
    return BestRatio([&] { return SecondsOf(subject); }, [&] { return SecondsOf(baseline); }, rounds);
}

int PrintFigures(const std::vector<std::string>& names) {
    // Each measurement with the names that its figures print under.
    std::vector<std::pair<const Measurement*, std::vector<std::string>>> measurements;
    for (const Measurement* measurement : Measurement::All()) {
        measurements.emplace_back(measurement, PrintedNames(*measurement));
    }
    for (const std::string& name : names) {
        const auto givesIt = [&](const auto& printable) { return engine::Contains(printable.second, name); };
        // Names are checked before anything runs, so a misspelt one fails at once with code 2. The
        // reference belongs to no measurement and is let through separately.
        if (name != kReferenceName && std::ranges::none_of(measurements, givesIt)) {
            fmt::print(stderr, "uptown-bench: no figure is named {}\n", name);
            return 2;
        }
    }

    const auto isWanted = [&](std::string_view name) { return names.empty() || engine::Contains(names, name); };
    if (isWanted(kReferenceName)) fmt::print("{} {:.4g}\n", kReferenceName, 1000 * ReferenceSeconds());
    for (const auto& [measurement, printedNames] : measurements) {
        // A measurement runs if any of its names is wanted, and then once for all of them.
        if (std::ranges::none_of(printedNames, isWanted)) continue;
        const Figures figures = measurement->Run();
        for (const std::string& name : measurement->Names) {
            // Throws if the measurement left out a figure that it declared.
            const double figure = figures.at(name);
            if (isWanted(name)) fmt::print("{} {:.4g}\n", name, figure);
            const std::optional<std::string> ratio = ReferenceRatioName(name);
            if (ratio && isWanted(*ratio)) {
                // A figure of 12 ms against a reference step of 4 ms prints 3. The reference is
                // timed here if nothing has asked for it yet, so a request for plain figures alone
                // never pays for it.
                fmt::print("{} {:.4g}\n", *ratio, UnitOf(name)->Seconds(figure) / ReferenceSeconds());
            }
        }
        // Lets finished figures out before the next measurement, which may be long or throw, even
        // when the output is a pipe.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace bench
