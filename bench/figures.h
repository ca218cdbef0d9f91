#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Figures = std::map<std::string, double>;

/// A measurement that gives one or more named figures. Each stands at namespace scope in its own source.
struct Measurement {
    Measurement(std::vector<std::string> names, Figures (*run)());

    static std::vector<const Measurement*>& All();

    std::vector<std::string> Names;
    Figures (*Run)();
};

/// The wall-clock seconds that a call takes.
double SecondsOf(const std::function<void()>& work);

/// The time of `subject` over that of `baseline`: the best of several alternating runs of each, which a busy machine
/// disturbs least.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds);

/// Prints the named figures, or all. Returns the program's exit code.
int PrintFigures(const std::vector<std::string>& names);
/// An empty folder for a run's saves and log, made anew under the system's temporary folder.
std::string FreshDataFolder(const std::string& name);
/// Saves the profile of a player who has been here before, so that a run starts in the city's free play: the
/// tutorial done and today's daily reward and the rating prompt behind them. Call it before the first scene loads.
void AsAReturningPlayer();

}  // namespace bench
