#include "engine/content/text_asset.h"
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
    jobs.SerializedJob->Text = R"({"Job":[
        {"codeJob":"Kill_Done","isWorking":1,"maxPart":1,"currentPart":1},
        {"codeJob":"Kill_Open","isWorking":1,"maxPart":1,"numberOfReward":10,"typeReward":"Money"},
        {"codeJob":"Kill_Spare","maxPart":1}]})";
    jobs.Init();

    jobs.ClearStateJob();
    jobs.ProcessChangingJob("Kill", "Open");
    EXPECT_EQ(PlayerInfoManager::Money(), 10);
    EXPECT_EQ(jobs.GetJobFromCurrentJob("Kill", "Open")->currentPart, 1) << "the other job is still open";
    EXPECT_FALSE(jobs.GetJobFromCurrentJob("Kill", "Spare"));
}

}  // namespace
}  // namespace game
