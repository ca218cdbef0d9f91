#pragma once

#include <future>
#include <string>
#include <vector>

#include "game/services/quality/performance_test.h"

namespace game {

/// The patterns that the processor test builds at each repetition.
struct Variants {
    static std::vector<std::string> variantsCopy();
};

/// Scores the processor: each physics step it runs a batch of text searches, and hands a batch of replacements to
/// background tasks. The work is on an empty text, so that it costs the same on every device and reads nothing.
class CPUTest : public PerformanceTest {
public:
    static constexpr double point = 0.27;  ///< repetitions in a step for each unit of count

    float count = 100;

    void Init() override;
    void EndTesting() override;

    /// The repetitions in one step: count times point, rounded, so that 100 gives exactly 27.
    int Repetitions() const;
    /// Background tasks that have not been waited for.
    int PendingTasks() const { return static_cast<int>(tasks_.size()); }

    static void Describe(Description<CPUTest>& type);

private:
    void OnStep() override;
    void OnDestroy() override;

    void Repeat();
    void JoinFinishedTasks();

    /// Milliseconds longer than any step's work takes, which the first step measured replaces as the least.
    static constexpr double kNoLeadTimeYet = 10000;

    std::string s;  ///< the text that the searches run on
    double t = 0;
    double absLeadTime = 0;  ///< milliseconds, the mean of a step's work
    double minLeadTime = kNoLeadTimeYet;
    double maxLeadTime = 0;
    bool isInit = false;
    float timer = 0;
    std::vector<double> results;
    std::vector<std::future<void>> tasks_;
};

}  // namespace game
