/*
 * Gives the job manager its table of six side jobs as flat JSON, and builds the rows that show
 * jobs on the top bar's page. AddJobsPage sizes the page first, then adds the line for the
 * finished jobs and one row for each job that the manager can display. The job manager and the top
 * bar must be in the scenes already, as neither lookup is checked.
 */
#include "sample/ui/jobs_page.h"

#include "engine/content/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/quests/jobs/job_base.h"
#include "game/quests/jobs/job_manager.h"
#include "game/ui/hud/top_center_bar.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kRow{400, 64};
constexpr float kRowPitch = 72;
constexpr float kPageTop = 56;  ///< the counter's line

/// Names are shown as they are, in every language.
JobManager::JobArray JobTable() {
    const auto job = [](std::string name, std::string code, int count, int reward, std::string currency) {
        return Job{.name = std::move(name),
                   .codeJob = std::move(code),
                   .maxPart = count,
                   .numberOfReward = reward,
                   .typeReward = std::move(currency)};
    };
    return {{
        job("Slam 2 times", "Use_Slam", 2, 300, "Money"),
        job("Ground slam 2 times", "Use_GroundSlam", 2, 5, "Gem"),
        job("Fire 2 energy balls", "Use_Kamejoko", 2, 400, "Money"),
        job("Throw a spirit bomb", "Use_Genki", 1, 8, "Gem"),
        job("Shoot down 5 people", "Kill_Bullet", 5, 600, "Money"),
        job("Beat up 5 people", "Kill_MeleeHit", 5, 500, "Money"),
    }};
}

// Row 0 hangs at -66 and row 1 at -138, one pitch further down. The count is a child of the
// working widget, so switching that off hides both. The working widget and the tick overlap, as do
// the coin and the gem, so with both of a pair on, one would cover the other.
JobBase& AddJobRow(Object& page, int index) {
    Object& row =
        AddWidget(page, fmt::format("Job{}", index), Pinned(kTop, {0, -kPageTop - 10 - index * kRowPitch}, kRow));
    auto& view = row.Add<JobBase>();
    view.nameJob = AddLabel(row, "Name", Inset(0, 0, 170, 0), "", {.Size = 28, .Alignment = kLeft});
    view.workingJob = AddWidget(row, "Working", Pinned(kRight, {-100, 0}, {70, 40}));
    view.countJob = AddLabel(*view.workingJob, "Count", Filling(), "", {.Size = 28, .Tint = kDimText});
    view.finishedJob = AddIcon(row, Pinned(kRight, {-120, 0}, {40, 40}), Icon::Check, kMoney).Host();
    view.numberOfReward = AddLabel(row, "Reward", Pinned(kRight, {-36, 0}, {64, 40}), "", {.Size = 28});
    view.iconMoney = AddIcon(row, Pinned(kRight, {0, 0}, {32, 32}), Icon::Coin, kMoney).Host();
    view.iconGem = AddIcon(row, Pinned(kRight, {0, 0}, {32, 32}), Icon::Gem, kGems).Host();
    return view;
}

}  // namespace

void AddJobsPage() {
    JobManager& jobs = *FindInScenes<JobManager>();
    jobs.SerializedJob = SharedAsset<TextAsset>(
        "Texts/SerializedJob", [](TextAsset& table) { table.Text = ToJson(JobTable(), JsonForm::Flat); });

    Object& page = *FindInScenes<TopCenterBar>()->pageJob;
    // With three rows the page is 56 + 20 + 3 * 72 = 292 high, and the last row ends at 66 + 2 *
    // 72 + 64 = 274.
    SetArea(page, Pinned(kTop, {0, -64}, {kRow.x + 40, kPageTop + 20 + jobs.maxJobCanDisplay * kRowPitch}));
    jobs.currentJobFinished_Txt =
        AddLabel(page, "Finished", Pinned(kTop, {0, -8}, {kRow.x, 44}), "", {.Size = 30, .Tint = kAccent});
    for (int index = 0; index < jobs.maxJobCanDisplay; ++index) jobs.jobList.push_back(AddJobRow(page, index));
}

}  // namespace sample::ui
