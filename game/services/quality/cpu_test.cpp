/*
 * Init arms the test, and OnStep then times one batch of repetitions in each physics step until
 * the countdown runs out. The mean batch time becomes the score, which EndTesting hands to the
 * listeners. A repetition strips the text, starts a background task and copies the pattern list,
 * so the replacements themselves load the processor beside the clocked work. Their futures stay in
 * tasks_ until they are found finished or the component is destroyed.
 */
#include "game/services/quality/cpu_test.h"

#include <chrono>
#include <numeric>
#include <regex>

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

struct Substitution {
    const char* Pattern;
    const char* Replacement;
};

constexpr Substitution kSubstitutions[] = {
    {"tHa[Nt]", "<4>"}, {"aND|caN|Ha[DS]|WaS", "<3>"}, {"a[NSt]|BY", "<2>"},
    {"<[^>]*>", "|"},   {R"(\|[^|][^|]*\|)", "-"},
};

constexpr const char* kPatterns[] = {
    "agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
    "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
    "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct",
};

/// Headers and line ends, which the searches skip.
constexpr const char* kNoise = ">.*\n|\n";

// Substitutions run in order, each on the output of the one before. The text is taken by value, so
// a task shares no data with the component, and the result is dropped because only the work
// counts.
void Replace(std::string text) {
    for (const auto& [pattern, replacement] : kSubstitutions) {
        text = std::regex_replace(text, std::regex(pattern), replacement);
    }
}

}  // namespace

std::vector<std::string> Variants::variantsCopy() {
    return {std::begin(kPatterns), std::end(kPatterns)};
}

ENGINE_TYPE(CPUTest);

void CPUTest::Describe(Description<CPUTest>& type) {
    type.Extends<PerformanceTest>().Field("count", &CPUTest::count);
}

int CPUTest::Repetitions() const {
    // Rounding rather than truncating matters for products such as 10 times 0.27, which is 2.7 and
    // gives 3 repetitions.
    return engine::RoundToInt(static_cast<double>(count) * point);
}

void CPUTest::Init() {
    IsEnd = false;
    timer = DetectingTime;
    s.clear();
    t = absLeadTime = 0;
    minLeadTime = kNoLeadTimeYet;
    maxLeadTime = 0;
    results.clear();
    isInit = true;
}

void CPUTest::OnStep() {
    // This comes before the isInit check so that tasks left over from a finished run are still
    // cleared in later steps.
    JoinFinishedTasks();
    if (!isInit) return;
    // The measure is of this machine's work, so it reads the wall clock rather than the game's.
    const auto begun = std::chrono::steady_clock::now();
    for (int i = 0, repetitions = Repetitions(); i < repetitions; ++i) Repeat();
    t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();

    results.push_back(t);
    minLeadTime = std::min(minLeadTime, t);
    maxLeadTime = std::max(maxLeadTime, t);
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    // The countdown falls by the fixed step and not by the measured time, so a slow device runs as
    // many batches as a fast one.
    timer -= Time::kStep;
    if (timer <= 0) EndTesting();
}

void CPUTest::Repeat() {
    std::string text = std::regex_replace(s, std::regex(kNoise), "");
    tasks_.push_back(std::async(std::launch::async, Replace, std::move(text)));
    [[maybe_unused]] const std::vector<std::string> patterns = Variants::variantsCopy();
}

void CPUTest::JoinFinishedTasks() {
    std::erase_if(tasks_, [](const std::future<void>& task) {
        // A wait of zero only polls. The future of a std::async task blocks in its destructor
        // until the task ends, so erasing an unfinished one would stall the step.
        return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void CPUTest::EndTesting() {
    isInit = false;
    // Each millisecond of mean batch time costs two points: 10 ms scores 80 and 50 ms scores 0.
    // Longer times go below zero, as nothing clamps the score.
    Result = static_cast<float>(100 - 2 * absLeadTime);
    Log::Info("{}: {}", Host().Name(), Result);
    CallEndTestingEvent(Result, this);
}

// The tasks own their text, but they must not outlive the run that started them.
void CPUTest::OnDestroy() {
    for (std::future<void>& task : tasks_) task.wait();
    tasks_.clear();
}

}  // namespace game
