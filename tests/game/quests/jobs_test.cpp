/*
 * Runs the job manager on small JSON tables and follows a job from its first counted part to its
 * payment, its saved progress and the next set. Rewards go to the player's counters, and progress
 * goes to a file in the data folder. The payment and the file are written separately, so several
 * tests stop between the two and start again. A start needs the counters and the table in place
 * before Init.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/scene/runtime.h"
#include "game/core/profile/base_profile.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/jobs/job_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class JobsTest : public test::EngineTest {};

TEST_F(JobsTest, AfterTheTutorialClearsTheJobsTheSetEndsOnlyWhenEachIsDone) {
    Make<PlayerInfoManager>();
    JobManager& jobs = Make<JobManager>();
    jobs.SerializedJob = Asset::Create<engine::TextAsset>();
    // One job is already complete, one is open and pays 10, and the third is not marked as working
    // and so does not belong to the current set.
    jobs.SerializedJob->Text = R"({"Job":[
        {"codeJob":"Kill_Done","isWorking":1,"maxPart":1,"currentPart":1},
        {"codeJob":"Kill_Open","isWorking":1,"maxPart":1,"numberOfReward":10,"typeReward":"Money"},
        {"codeJob":"Kill_Spare","maxPart":1}]})";
    jobs.Init();

    // Clearing reopens the finished job. Completing "Open" then pays 10 but must not end the set:
    // a newly drawn set would have put its part back to 0.
    jobs.ClearStateJob();
    jobs.ProcessChangingJob("Kill", "Open");
    EXPECT_EQ(PlayerInfoManager::Money(), 10);
    EXPECT_EQ(jobs.GetJobFromCurrentJob("Kill", "Open")->currentPart, 1) << "the other job is still open";
    EXPECT_FALSE(jobs.GetJobFromCurrentJob("Kill", "Spare"));
}

class JobProgressTest : public test::EngineTest {
protected:
    // A set holds three jobs and the table has exactly three, so each draw contains all of them
    // whatever the order.
    static constexpr char kTable[] = R"({"Job":[
        {"name":"Slam","codeJob":"Use_Slam","maxPart":3,"numberOfReward":5,"typeReward":"Gem"},
        {"name":"Shoot","codeJob":"Kill_Bullet","maxPart":2,"numberOfReward":50,"typeReward":"Money"},
        {"name":"Beat","codeJob":"Kill_MeleeHit","maxPart":2,"numberOfReward":40,"typeReward":"Money"}]})";

    // Makes the counters first, since payments go to them, and fills in the table before Init
    // reads it. Tests call this again after a restart to play the next start of the game.
    JobManager& StartJobs(std::string_view table = kTable) {
        Make<PlayerInfoManager>();
        auto& jobs = engine::Object::Create("Jobs").Add<JobManager>();
        jobs.SerializedJob = Asset::Create<engine::TextAsset>();
        jobs.SerializedJob->Text = table;
        jobs.Init();
        return jobs;
    }

    static std::string ProgressFile() {
        return engine::Runtime::Settings().DataFolder + "/" + JobManager::kProgressFile;
    }
};

TEST_F(JobProgressTest, ProgressIsKeptAtQuitAndReadBackAtTheNextStart) {
    // Nothing is saved by hand here, so the part counted before the restart must have been written
    // on the way out.
    StartJobs().ProcessChangingJob("Use", "Slam");
    Restart();
    JobManager& jobs = StartJobs();
    ASSERT_TRUE(jobs.GetJobFromCurrentJob("Use", "Slam"));
    EXPECT_EQ(jobs.GetJobFromCurrentJob("Use", "Slam")->currentPart, 1);

    // The job has two parts, so the second call finishes it and pays 50.
    jobs.ProcessChangingJob("Kill", "Bullet");
    jobs.ProcessChangingJob("Kill", "Bullet");
    EXPECT_EQ(jobs.FinishedJobs(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 50);
    Restart();
    EXPECT_EQ(StartJobs().FinishedJobs(), 1) << "a finished job stays finished";
}

// A kill after the payment must not find the job still open, to be done and paid again.
TEST_F(JobProgressTest, AFinishedJobIsWrittenDownAsItsPaymentIsCommitted) {
    JobManager& jobs = StartJobs();
    jobs.ProcessChangingJob("Kill", "Bullet");
    jobs.ProcessChangingJob("Kill", "Bullet");
    // The profile and the file are both read without a restart, so they show what was written at
    // the moment of payment. 50 is far below the thousand at which money is otherwise stored.
    EXPECT_EQ(BaseProfile::GetValue<int>("MoneyPlayerInfo"), 50);
    const auto written = engine::FromJson<JobManager::JobArray>(engine::ReadFile(ProgressFile()).value_or(""));
    const auto shot = std::ranges::find(written.Job, std::string("Kill_Bullet"), &Job::codeJob);
    ASSERT_NE(shot, written.Job.end());
    EXPECT_EQ(shot->currentPart, shot->maxPart);
}

// As a kill between the payment's commit and the file's write would, a file that cannot be written leaves the file
// behind the payment: the next start must still find the job paid, and not pay it again.
TEST_F(JobProgressTest, AJobPaidButNotYetInTheFileStaysPaid) {
    JobManager& jobs = StartJobs();
    jobs.ProcessChangingJob("Kill", "Bullet");
    // Leaves a file that says one part of two. It is put aside below and comes back as the
    // outdated one.
    jobs.SaveProgress();
    const std::filesystem::path file = ProgressFile();
    // With a directory under the file's name the next write has to fail, while the payment still
    // goes through.
    std::filesystem::rename(file, file.string() + ".aside");
    std::filesystem::create_directory(file);  // in the way of the file
    jobs.ProcessChangingJob("Kill", "Bullet");
    EXPECT_EQ(BaseProfile::GetValue<int>("MoneyPlayerInfo"), 50);
    // The restart comes while the directory is still in the way, so saving at quit fails too. Only
    // then does the old file return to its place.
    Restart();
    std::filesystem::remove(file);
    std::filesystem::rename(file.string() + ".aside", file);
    // Takes the warnings logged so far out of the log before the next start.
    log_.Take(engine::LogLevel::Warning);

    JobManager& again = StartJobs();
    ASSERT_TRUE(again.GetJobFromCurrentJob("Kill", "Bullet"));
    // The file alone says one part of two. The job counts as finished because the profile also
    // keeps a note of the paid progress.
    EXPECT_EQ(again.FinishedJobs(), 1);
    again.ProcessChangingJob("Kill", "Bullet");
    EXPECT_EQ(PlayerInfoManager::Money(), 50) << "paid once";
    const auto written = engine::FromJson<JobManager::JobArray>(engine::ReadFile(ProgressFile()).value_or(""));
    const auto shot = std::ranges::find(written.Job, std::string("Kill_Bullet"), &Job::codeJob);
    ASSERT_NE(shot, written.Job.end());
    EXPECT_EQ(shot->currentPart, shot->maxPart) << "the start brought the file up to date";
    // Once the file has caught up, the note in the profile is no longer needed and is gone.
    EXPECT_FALSE(BaseProfile::HasKey(JobManager::kPaidProgressKey));
}

TEST_F(JobProgressTest, ADamagedProgressFileIsRefusedAndTheJobsStartAnew) {
    StartJobs().ProcessChangingJob("Use", "Slam");
    Restart();
    // The text breaks off in the middle of a value. It is written after the restart, because
    // quitting saves progress and would replace it.
    engine::WriteFile(ProgressFile(), R"({"Job":[{"codeJob":"Use_Slam","currentPart":)");
    JobManager& jobs = StartJobs();
    // The jobs still come from the table, all three of them, with no progress, and a warning tells
    // of the refused file.
    ASSERT_EQ(jobs.CurrentJobs().size(), 3u);
    EXPECT_EQ(jobs.GetJobFromCurrentJob("Use", "Slam")->currentPart, 0);
    EXPECT_FALSE(log_.Take(engine::LogLevel::Warning).empty());
}

TEST_F(JobProgressTest, FinishingTheLastJobOfASetPaysItAndDrawsANewSet) {
    JobManager& jobs = StartJobs();
    // Three uses and two kills of each kind finish all three jobs, for 50 + 40 money and 5 gems.
    // The last kill also ends the set, so the finished count and all parts are back at 0.
    for (int use = 0; use < 3; ++use) jobs.ProcessChangingJob("Use", "Slam");
    // "Melee Hit" is counted for the code Kill_MeleeHit, so the space in the name does not matter.
    for (const char* kill : {"Bullet", "Bullet", "Melee Hit", "Melee Hit"}) jobs.ProcessChangingJob("Kill", kill);
    EXPECT_EQ(PlayerInfoManager::Money(), 90);
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
    EXPECT_EQ(jobs.FinishedJobs(), 0);
    for (const Job* job : jobs.CurrentJobs()) EXPECT_EQ(job->currentPart, 0) << job->codeJob;
}

TEST_F(JobProgressTest, ATableThatCannotOfferASetIsRefused) {
    // In order, the tables have too few jobs, the same code twice, a code without an underscore, a
    // job with no parts, and text that is not JSON. One bad entry refuses the whole table.
    for (const char* table : {R"({"Job":[{"codeJob":"Use_Slam","maxPart":1},{"codeJob":"Kill_Bullet","maxPart":1}]})",
                              R"({"Job":[{"codeJob":"Use_Slam","maxPart":1},{"codeJob":"Use_Slam","maxPart":1},
                                         {"codeJob":"Kill_Bullet","maxPart":1}]})",
                              R"({"Job":[{"codeJob":"UseSlam","maxPart":1},{"codeJob":"Use_Genki","maxPart":1},
                                         {"codeJob":"Kill_Bullet","maxPart":1}]})",
                              R"({"Job":[{"codeJob":"Use_Slam","maxPart":0},{"codeJob":"Use_Genki","maxPart":1},
                                         {"codeJob":"Kill_Bullet","maxPart":1}]})",
                              "not json"}) {
        EXPECT_TRUE(StartJobs(table).CurrentJobs().empty()) << table;
        // One error is expected for each table, however many of its jobs are affected.
        EXPECT_EQ(Errors().size(), 1u) << table;
        // Each table gets a start of its own, so no jobs or counters carry over from the one
        // before.
        Restart();
    }
}

}  // namespace
}  // namespace game
