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

/// The fewest seconds that each timing gives in several rounds, in each of which every timing runs once in turn, so
/// that a busy machine disturbs them alike. A timing is work that times itself: it gives the seconds that count.
std::vector<double> Fastest(const std::vector<std::function<double()>>& timings, int rounds);

/// Like TimeRatio, for work that times itself.
double BestRatio(const std::function<double()>& subject, const std::function<double()>& baseline, int rounds);

/// The seconds of one step of the bare physics scene, the best of several rounds, timed once in a run. Every time
/// figure is also printed over it, so that figures from machines of different speeds can be held side by side.
double ReferenceSeconds();

/// Prints the named figures, or all. A time figure, named with its unit (ms, s, us or fps), is followed by its ratio
/// to the reference as the same name with the unit left out and "_ref" at the end: `city_frame_ms` gives
/// `city_frame_ref`. For frames a second, the ratio is of the time of a frame, so that lower is better in every
/// ratio. Returns the program's exit code.
int PrintFigures(const std::vector<std::string>& names);
/// An empty folder for a run's saves and log, made anew in the process's own folder under the system's temporary
/// folder, which goes when the process ends.
std::string FreshDataFolder(const std::string& name);
/// Saves the profile of a player who has been here before, so that a run starts in the city's free play: the
/// tutorial done and today's daily reward and the rating prompt behind them. Call it before the first scene loads.
void AsAReturningPlayer();

}  // namespace bench
