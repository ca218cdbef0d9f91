#include "bench/figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>

#include <fmt/core.h>

#include "engine/base/checked.h"
#include "engine/storage/preferences.h"

namespace bench {

Measurement::Measurement(std::vector<std::string> names, Figures (*run)()) : Names(std::move(names)), Run(run) {
    All().push_back(this);
}

std::vector<const Measurement*>& Measurement::All() {
    static std::vector<const Measurement*> all;
    return all;
}

std::string FreshDataFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("uptown-bench-" + name);
    std::filesystem::remove_all(folder);
    return folder.string();
}

void AsAReturningPlayer() {
    for (const char* key : {"finishedTutorial", "canOpenCar", "claimed", "Rate_Game"})
        engine::Preferences::SetInt(key, 1);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds) {
    double bestSubject = std::numeric_limits<double>::infinity();
    double bestBaseline = bestSubject;
    for (int round = 0; round < rounds; ++round) {
        bestSubject = std::min(bestSubject, SecondsOf(subject));
        bestBaseline = std::min(bestBaseline, SecondsOf(baseline));
    }
    return bestSubject / bestBaseline;
}

int PrintFigures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto gives = [&](const Measurement* measurement) { return engine::Contains(measurement->Names, name); };
        if (std::ranges::none_of(Measurement::All(), gives)) {
            fmt::print(stderr, "uptown-bench: no figure is named {}\n", name);
            return 2;
        }
    }

    const auto isWanted = [&](const std::string& name) { return names.empty() || engine::Contains(names, name); };
    for (const Measurement* measurement : Measurement::All()) {
        if (std::ranges::none_of(measurement->Names, isWanted)) continue;
        const Figures figures = measurement->Run();
        for (const std::string& name : measurement->Names) {
            if (isWanted(name)) fmt::print("{} {:.4g}\n", name, figures.at(name));
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace bench
