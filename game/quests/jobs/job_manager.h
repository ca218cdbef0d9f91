#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/bases/scene_instance.h"

namespace engine {
class TextAsset;
}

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

/// Offers three side jobs at a time, counts the progress on them and pays for them.
class JobManager : public Component, public SceneInstance<JobManager> {
public:
    struct JobArray {
        std::vector<game::Job> Job;

        static void Describe(Description<JobArray>& type);
    };

    Ref<engine::TextAsset> SerializedJob;  ///< without it there are no jobs
    int maxJobCanDisplay = 3;

    void Init();
    /// Draws a new set.
    void Restart();
    void ClearStateJob();

    /// Null when no current job has that code. Spaces in the suffix are ignored.
    Job* GetJobFromCurrentJob(std::string_view prefix, std::string_view suffix);
    /// One unit of progress for the current job with that code.
    void ProcessChangingJob(std::string_view prefix, std::string_view suffix);

    static void Describe(Description<JobManager>& type);

private:
    void OnCreate() override;

    void DrawJobs();
    void JobFinished(const Job& job);

    JobArray allJob;
    std::vector<Job*> currentJob;  ///< into allJob
    int currentJobFinished = 0;
};

}  // namespace game
