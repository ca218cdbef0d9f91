/*
 * Offers the player a random set of side jobs, counts their progress, pays each one when it is
 * done and draws the next set once the whole set is finished. The table gives the jobs, and saved
 * progress is laid over it by code. The current set is a list of pointers into the table, so the
 * table must not be replaced or resized while that list is in use. Progress lives in a file; a
 * payment also puts a copy in the profile, which stays until the file has been written.
 */
#include "game/quests/jobs/job_manager.h"

#include <algorithm>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/content_numbers.h"
#include "engine/reflect/json.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/events/reward_panel.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/jobs/job_base.h"

namespace game {
namespace {

// The stored value reads the other way round from the key: 0 counts as the first start, and Init
// then sets 1.
constexpr std::string_view kLoadedBeforeKey = "isFirstLoading";

/// Up to `count` different integers from min to max - 1, in random order.
std::vector<int> GenerateRandom(engine::RandomStream& random, int count, int min, int max) {
    // A repeated number is drawn again, so the goal is capped at how many different ones exist.
    // Asked for 3 from the range 0 to 2, it returns 0 and 1 in some order and stops, where without
    // the cap it would never end. An empty range gives an empty list.
    std::vector<int> drawn;
    while (engine::Count(drawn) < std::min(count, max - min)) engine::AddUnique(drawn, random.Range(min, max));
    return drawn;
}

std::string ProgressPath() {
    return engine::Runtime::Settings().DataFolder + "/" + JobManager::kProgressFile;
}

/// Where the table first fails to offer a set of `setSize` jobs, and why.
struct TableFault {
    std::string Place, Fault;
};

// Checks what the rest relies on: enough jobs to fill a set, and codes of exactly two parts that
// differ from each other. Codes are the key both for saved progress and for finding a job by its
// event, and of two equal ones only the first would be found.
std::optional<TableFault> FaultOf(const JobManager::JobArray& table, int setSize) {
    if (engine::Count(table.Job) < setSize) {
        return TableFault{"Job", fmt::format("it has {} jobs where a set needs {}", table.Job.size(), setSize)};
    }
    std::vector<std::string_view> codes;
    for (size_t index = 0; index < table.Job.size(); ++index) {
        const std::string& code = engine::At(table.Job, index).codeJob;
        const std::string place = fmt::format("Job[{}].codeJob", index);
        if (engine::Split(code, '_').size() != 2)
            return TableFault{place, fmt::format("the code \"{}\" has no \"_\"", code)};
        if (std::ranges::find(codes, code) != codes.end())
            return TableFault{place, fmt::format("the code \"{}\" is twice", code)};
        codes.push_back(code);
    }
    return std::nullopt;
}

// A file that is absent gives nothing without a word, and a damaged one gives nothing with a
// warning, so neither stops the game from starting.
std::optional<JobManager::JobArray> ReadProgressFile() {
    const std::optional<std::string> text = engine::ReadFile(ProgressPath());
    if (!text) return std::nullopt;
    try {
        return engine::FromJson<JobManager::JobArray>(*text);
    } catch (const engine::Error& error) {
        Log::Warning("The side jobs start anew, as their progress file is damaged: {}", error.what());
        return std::nullopt;
    }
}

// A new game starts from the file, which its tutorial clears.
[[maybe_unused]] const bool kProgressKept =
    BaseProfile::KeepsProgress([] { BaseProfile::ClearValue(JobManager::kPaidProgressKey); });

}  // namespace

ENGINE_TYPE(JobManager);

void Job::Describe(Description<Job>& type) {
    type.Field("name", &Job::name)
        .Field("codeJob", &Job::codeJob)
        .Field("isWorking", &Job::isWorking)
        .Range(0, 1)
        .Field("maxPart", &Job::maxPart)
        .Range(1, engine::kLargestContentNumber)
        .Field("currentPart", &Job::currentPart)
        .Range(0, engine::kLargestContentNumber)
        .Field("numberOfReward", &Job::numberOfReward)
        .Range(0, engine::kLargestContentNumber)
        .Field("typeReward", &Job::typeReward);
}

void JobManager::JobArray::Describe(Description<JobArray>& type) {
    type.Field("Job", &JobArray::Job);
}

void JobManager::Describe(Description<JobManager>& type) {
    type.Field("SerializedJob", &JobManager::SerializedJob)
        .Field("maxJobCanDisplay", &JobManager::maxJobCanDisplay)
        .Field("jobList", &JobManager::jobList)
        .Field("rewardPanel", &JobManager::rewardPanel)
        .Field("currentJobFinished_Txt", &JobManager::currentJobFinished_Txt)
        .Check(&JobManager::CheckTable);
}

// Applies the same test as ReadTable, but refuses the asset when content is checked, where play
// would only log the fault and go on without side jobs.
void JobManager::CheckTable() const {
    if (!SerializedJob) return;
    engine::Resources::Check(*SerializedJob, [&] {
        const auto table = engine::FromJson<JobArray>(SerializedJob->Text);
        if (const auto fault = FaultOf(table, maxJobCanDisplay)) {
            engine::Resources::Refuse(*SerializedJob, fault->Place, fault->Fault);
        }
    });
}

void JobManager::OnCreate() {
    RegisterIfFirst();
    Init();
}

void JobManager::Init() {
    // Whether a set is drawn now depends on the saves, so it must not shift the run's own draws.
    drawing = engine::RandomStream(Random().Next());
    // The pointers lead into the table that is replaced just below, so they are dropped first.
    currentJob.clear();
    currentJobFinished = 0;
    allJob = ReadTable();
    // The first start wipes any progress written in the table itself and does not look at the
    // saves.
    if (engine::Preferences::GetInt(kLoadedBeforeKey) == 0) {
        ClearStateJob();
        engine::Preferences::SetInt(kLoadedBeforeKey, 1);
    } else {
        ReadProgress();
    }

    // The set and its finished count are not saved as such; both are rebuilt here from each job's
    // own fields.
    for (Job& job : allJob.Job) {
        if (job.isWorking != 1) continue;
        currentJob.push_back(&job);
        if (job.currentPart == job.maxPart) ++currentJobFinished;
    }
    if (currentJob.empty()) DrawJobs();
    ShowCounter();
    ShowJobs();
    // A copy still in the profile means that the file has not been confirmed since the last
    // payment, so the write is tried again now.
    if (BaseProfile::HasKey(kPaidProgressKey)) SaveProgress();
}

// Any fault yields an empty table. The other methods cope with that: nothing is drawn, no job is
// found and nothing is saved.
JobManager::JobArray JobManager::ReadTable() const {
    if (!SerializedJob) return {};
    JobArray table;
    try {
        table = engine::FromJson<JobArray>(SerializedJob->Text);
    } catch (const engine::Error& error) {
        Log::Error("The side jobs' table cannot be read, so there are no side jobs: {}", error.what());
        return {};
    }
    if (const auto fault = FaultOf(table, maxJobCanDisplay)) {
        Log::Error("The side jobs' table offers no set, as {}", fault->Fault);
        return {};
    }
    return table;
}

void JobManager::ReadProgress() {
    // The profile's copy goes before the file because it exists only while a payment's set still
    // waits to be written there.
    std::optional<JobArray> saved = BaseProfile::FindValue<JobArray>(kPaidProgressKey);
    if (!saved) saved = ReadProgressFile();
    if (!saved) return;
    // Progress goes by code, so that a changed table keeps what still fits it.
    for (Job& job : allJob.Job) {
        const auto found = std::ranges::find(saved->Job, job.codeJob, &Job::codeJob);
        // A job that the save does not know keeps the values from the table.
        if (found == saved->Job.end()) continue;
        job.isWorking = found->isWorking == 1 ? 1 : 0;
        // With 7 parts saved and a table that now asks for 5, the job gets 5, which Init counts as
        // finished.
        job.currentPart = std::clamp(found->currentPart, 0, job.maxPart);
    }
    if (std::ranges::count(allJob.Job, 1, &Job::isWorking) > maxJobCanDisplay) {
        Log::Warning("The side jobs start anew, as their progress file offers more than {} jobs", maxJobCanDisplay);
        ClearStateJob();
    }
}

void JobManager::SaveProgress() const {
    // An unreadable table must not overwrite the player's progress file with an empty list.
    if (allJob.Job.empty()) return;
    try {
        engine::WriteFile(ProgressPath(), engine::ToJson(allJob, engine::JsonForm::Flat));
    } catch (const engine::Error& error) {
        // The profile's copy of the last payment, if any, stays for the next start.
        Log::Warning("The side jobs' progress is not kept: {}", error.what());
        return;
    }
    if (!BaseProfile::HasKey(kPaidProgressKey)) return;
    // The copy is cleared only after the file is written, so a failed write leaves the paid state
    // in the profile.
    BaseProfile::ClearValue(kPaidProgressKey);
    engine::Preferences::Save();
}

void JobManager::OnAppPause(bool paused) {
    if (paused) SaveProgress();
}

void JobManager::Restart() {
    // The old flags have to be cleared before the draw, or the finished jobs would still be marked
    // as working and be loaded together with the new set.
    ClearStateJob();
    DrawJobs();
    ShowCounter();
    ShowJobs();
}

void JobManager::ClearStateJob() {
    for (Job& job : allJob.Job) job.isWorking = job.currentPart = 0;
    currentJobFinished = 0;
}

// Draws from the whole table, so a job of the last set can come up again. The flag is what makes
// the choice survive a restart, as the pointers are not saved.
void JobManager::DrawJobs() {
    currentJob.clear();
    for (const int index : GenerateRandom(drawing, maxJobCanDisplay, 0, engine::Count(allJob.Job))) {
        Job& job = engine::At(allJob.Job, index);
        job.isWorking = 1;
        currentJob.push_back(&job);
    }
}

// Spaces in the suffix are dropped: "Kill" and "Gang Member" look for "Kill_GangMember". Only the
// current set is searched, so an event for a job not on offer gives null.
Job* JobManager::GetJobFromCurrentJob(std::string_view prefix, std::string_view suffix) {
    const std::string code = fmt::format("{}_{}", prefix, engine::Replace(suffix, " ", ""));
    const auto job = std::ranges::find(currentJob, code, &Job::codeJob);
    return job == currentJob.end() ? nullptr : *job;
}

void JobManager::ProcessChangingJob(std::string_view prefix, std::string_view suffix) {
    Job* const job = GetJobFromCurrentJob(prefix, suffix);
    // A finished job ignores further events, so it is paid once in each set.
    if (!job || job->currentPart >= job->maxPart) return;
    ++job->currentPart;
    // The row is updated before the job is finished, because that may replace the whole set and
    // show the new one.
    ShowJobs();
    if (job->currentPart == job->maxPart) JobFinished(*job);
}

void JobManager::JobFinished(const Job& job) {
    if (currentJobFinished >= maxJobCanDisplay) return;
    ++currentJobFinished;
    // The job belongs to the table that Restart resets, so what the payment needs is read
    // beforehand.
    const int reward = job.numberOfReward;
    const bool gems = job.typeReward == "Gem";
    const bool money = job.typeReward == "Money";
    // The set that follows is drawn first, so that what the payment records is where play goes on from.
    currentJobFinished == maxJobCanDisplay ? Restart() : ShowCounter();
    {
        // The reward and the set are recorded within one transaction, which the block closes
        // before the panel opens and the file is written.
        const ProfileTransaction payment;
        if (money) PlayerInfoManager::Add(PlayerInfoType::Money, reward);
        if (gems) PlayerInfoManager::Add(PlayerInfoType::Gems, reward);
        BaseProfile::StoreValue(allJob, kPaidProgressKey);
    }
    if (rewardPanel) rewardPanel->Open(PanelType::X2, gems ? RewardType::gem : RewardType::money, reward);
    SaveProgress();
}

void JobManager::ShowCounter() {
    if (currentJobFinished_Txt) {
        currentJobFinished_Txt->Text = fmt::format("{}/{}", currentJobFinished, maxJobCanDisplay);
    }
}

void JobManager::ShowJobs() {
    // The shorter list sets the limit, so spare rows keep what they showed and jobs without a row
    // are not displayed.
    for (int index = 0; index < std::min(engine::Count(currentJob), engine::Count(jobList)); ++index) {
        if (const Ref<JobBase> row = engine::At(jobList, index)) row->SetData(*engine::At(currentJob, index));
    }
}

}  // namespace game
