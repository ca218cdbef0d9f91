/*
 * Fills the row of one side job from the job's data, each time the job manager shows its set. It
 * keeps no state of its own beyond what the widgets hold.
 */
#include "game/quests/jobs/job_base.h"

#include <fmt/core.h>

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/quests/jobs/job_manager.h"

namespace game {

ENGINE_TYPE(JobBase);

void JobBase::Describe(Description<JobBase>& type) {
    type.Field("nameJob", &JobBase::nameJob)
        .Field("countJob", &JobBase::countJob)
        .Field("numberOfReward", &JobBase::numberOfReward)
        .Field("workingJob", &JobBase::workingJob)
        .Field("finishedJob", &JobBase::finishedJob)
        .Field("iconGem", &JobBase::iconGem)
        .Field("iconMoney", &JobBase::iconMoney);
}

void JobBase::SetData(const Job& job) {
    nameJob->Text = job.name;
    // At 4 of 5 the row shows the working part with "4/5"; at 5 of 5 it switches to the finished
    // part.
    const bool finished = job.currentPart == job.maxPart;
    // A finished job keeps its last count beside the tick.
    if (!finished) countJob->Text = fmt::format("{}/{}", job.currentPart, job.maxPart);
    workingJob->SetActive(!finished);
    finishedJob->SetActive(finished);
    numberOfReward->Text = fmt::format("{}", job.numberOfReward);
    // Any other reward type leaves both icons as they were.
    if (job.typeReward == "Money" || job.typeReward == "Gem") {
        iconMoney->SetActive(job.typeReward == "Money");
        iconGem->SetActive(job.typeReward == "Gem");
    }
}

}  // namespace game
