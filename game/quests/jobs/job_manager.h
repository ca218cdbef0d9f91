#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/events/job_tally.h"

namespace engine {
class Label;
class TextAsset;
}  // namespace engine

namespace game {

/// A small counted goal beside the quests.
struct Job {
    std::string name;
    std::string codeJob;  ///< what counts, such as "Kill_Bullet"
    int isWorking = 0;    ///< 1 while it is on offer
    int maxPart = 0;
    int currentPart = 0;
    int numberOfReward = 0;
    std::string typeReward;  ///< "Money" or "Gem"

    static void Describe(Description<Job>& type);
};

class JobBase;
class IRewardPanel;

/// Offers three side jobs at a time, counts the progress on them and pays for them. Their progress is kept in a file
/// of the data folder from one run to the next.
class JobManager : public Component, public SceneInstance<JobManager, IJobTally> {
public:
    struct JobArray {
        std::vector<game::Job> Job;

        static void Describe(Description<JobArray>& type);
    };

    /// The progress file, under the data folder.
    static constexpr char kProgressFile[] = "Texts/DataJob.json";
    /// The profile's copy of the progress as a payment left it, committed with the payment and dropped once the file
    /// holds it: the file lies outside the profile, and a kill before its write must not find the job still open, to
    /// be done and paid again.
    static constexpr std::string_view kPaidProgressKey = "JobProgressAtPayment";

    Ref<engine::TextAsset> SerializedJob;  ///< without it there are no jobs
    int maxJobCanDisplay = 3;
    std::vector<Ref<JobBase>> jobList;  ///< one row for each job on offer
    Ref<engine::Label> currentJobFinished_Txt;
    Ref<IRewardPanel> rewardPanel;  ///< shows each finished job's pay

    void Init();
    /// Draws a new set.
    void Restart();
    void ClearStateJob();

    /// Null when no current job has that code. Spaces in the suffix are ignored.
    Job* GetJobFromCurrentJob(std::string_view prefix, std::string_view suffix);
    /// One unit of progress for the current job with that code.
    void ProcessChangingJob(std::string_view prefix, std::string_view suffix) override;

    const std::vector<Job*>& CurrentJobs() const { return currentJob; }
    int FinishedJobs() const { return currentJobFinished; }
    /// Writes the progress file, which then stands for the profile's copy of a payment's progress.
    void SaveProgress() const;

    static void Describe(Description<JobManager>& type);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveProgress(); }

    /// Refuses, as a content fault, a table that cannot be read or cannot offer a set.
    void CheckTable() const;
    /// The table, or none when it cannot offer a set.
    JobArray ReadTable() const;
    /// The progress as the last payment recorded it, or else as the file holds it.
    void ReadProgress();
    void DrawJobs();
    void JobFinished(const Job& job);
    void ShowCounter();
    void ShowJobs();

    JobArray allJob;
    std::vector<Job*> currentJob;  ///< into allJob
    engine::RandomStream drawing;
    int currentJobFinished = 0;
};

}  // namespace game
