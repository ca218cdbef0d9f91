#include "game/quests/jobs/job_manager.h"

#include "engine/base/text.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/storage/preferences.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

constexpr std::string_view kLoadedBeforeKey = "isFirstLoading";

/// Up to `count` different integers from min to max - 1, in random order.
std::vector<int> GenerateRandom(int count, int min, int max) {
    std::vector<int> drawn;
    while (engine::Count(drawn) < std::min(count, max - min)) engine::AddUnique(drawn, Random().Range(min, max));
    return drawn;
}

}  // namespace

ENGINE_TYPE(JobManager);

void Job::Describe(Description<Job>& type) {
    type.Field("name", &Job::name)
        .Field("codeJob", &Job::codeJob)
        .Field("isWorking", &Job::isWorking)
        .Field("maxPart", &Job::maxPart)
        .Field("currentPart", &Job::currentPart)
        .Field("numberOfReward", &Job::numberOfReward)
        .Field("typeReward", &Job::typeReward);
}

void JobManager::JobArray::Describe(Description<JobArray>& type) {
    type.Field("Job", &JobArray::Job);
}

void JobManager::Describe(Description<JobManager>& type) {
    type.Field("SerializedJob", &JobManager::SerializedJob).Field("maxJobCanDisplay", &JobManager::maxJobCanDisplay);
}

void JobManager::OnCreate() {
    RegisterIfFirst();
    Init();
}

void JobManager::Init() {
    currentJob.clear();
    currentJobFinished = 0;
    allJob = SerializedJob ? engine::FromJson<JobArray>(SerializedJob->Text) : JobArray{};
    if (engine::Preferences::GetInt(kLoadedBeforeKey) == 0) {
        ClearStateJob();
        engine::Preferences::SetInt(kLoadedBeforeKey, 1);
    }

    for (Job& job : allJob.Job) {
        if (job.isWorking != 1) continue;
        currentJob.push_back(&job);
        if (job.currentPart == job.maxPart) ++currentJobFinished;
    }
    if (currentJob.empty()) DrawJobs();
}

void JobManager::Restart() {
    ClearStateJob();
    DrawJobs();
}

void JobManager::ClearStateJob() {
    for (Job& job : allJob.Job) job.isWorking = job.currentPart = 0;
    currentJobFinished = 0;
}

void JobManager::DrawJobs() {
    currentJob.clear();
    for (const int index : GenerateRandom(maxJobCanDisplay, 0, engine::Count(allJob.Job))) {
        Job& job = engine::At(allJob.Job, index);
        job.isWorking = 1;
        currentJob.push_back(&job);
    }
}

Job* JobManager::GetJobFromCurrentJob(std::string_view prefix, std::string_view suffix) {
    const std::string code = fmt::format("{}_{}", prefix, engine::Replace(suffix, " ", ""));
    const auto job = std::ranges::find(currentJob, code, &Job::codeJob);
    return job == currentJob.end() ? nullptr : *job;
}

void JobManager::ProcessChangingJob(std::string_view prefix, std::string_view suffix) {
    Job* const job = GetJobFromCurrentJob(prefix, suffix);
    if (!job || job->currentPart >= job->maxPart) return;
    if (++job->currentPart == job->maxPart) JobFinished(*job);
}

void JobManager::JobFinished(const Job& job) {
    if (job.typeReward == "Money") PlayerInfoManager::Add(PlayerInfoType::Money, job.numberOfReward);
    if (job.typeReward == "Gem") PlayerInfoManager::Add(PlayerInfoType::Gems, job.numberOfReward);
    if (++currentJobFinished >= engine::Count(currentJob)) Restart();
}

}  // namespace game
