/*
 * Times a run through one level and turns the time into stars. OnCreate shows the finish of the
 * current level, Begin starts the clock, and either Finish or running out of time in OnFrame leads
 * to End, which reports the result to UIGame.
 */
#include "game/missions/levels/level_course.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/description.h"
#include "game/core/shell/m_application.h"
#include "game/ui/ui_game.h"

namespace game {

ENGINE_TYPE(LevelStage);

void LevelStage::Describe(Description<LevelStage>& type) {
    type.Field("Finish", &LevelStage::Finish).Field("StarTimes", &LevelStage::StarTimes);
}

ENGINE_TYPE(LevelCourse);

void LevelCourse::Describe(Description<LevelCourse>& type) {
    type.Field("Stages", &LevelCourse::Stages)
        .Field("Clock", &LevelCourse::Clock)
        .Method("Begin", &LevelCourse::Begin)
        .Method("Finish", &LevelCourse::Finish)
        .Method("ShowLevels", &LevelCourse::ShowLevels)
        .Method("Again", &LevelCourse::Again);
}

void LevelCourse::OnCreate() {
    MApplication& app = MApplication::Instance();
    const int level = app.CurrentLevel;
    for (int i = 0; i < engine::Count(Stages); ++i) Stages[i].Finish->SetActive(i + 1 == level);
    // Free play walks past the posts; only a level chosen from the list runs against the clock.
    const bool chosen = std::exchange(app.LevelChosen, false);
    if (!chosen || level < 1 || level > engine::Count(Stages)) Host().SetActive(false);
    if (Clock) Clock->SetActive(false);
}

// Levels count from 1 and stages from 0, so level 3 is Stages[2].
const LevelStage& LevelCourse::Stage() const {
    return engine::At(Stages, MApplication::Instance().CurrentLevel - 1);
}

void LevelCourse::Begin() {
    if (startedAt_ || UIGame::IsCompleted()) return;
    startedAt_ = Time::Now();
    if (Clock) Clock->SetActive(true);
}

void LevelCourse::OnFrame() {
    if (!startedAt_) return;
    if (const auto game = UIGame::Instance()) game->SetTime(Elapsed());
    // Takes the last entry as the longest limit; StarTimes must not be empty.
    if (Elapsed() > Stage().StarTimes.back()) End(0);
}

void LevelCourse::Finish() {
    if (!startedAt_) return;
    const float elapsed = Elapsed();
    // One star for each limit met, equality included: with limits 20, 30 and 45, a time of 25
    // gives two stars.
    End(engine::ToInt(std::ranges::count_if(Stage().StarTimes, [&](float limit) { return elapsed <= limit; })));
}

void LevelCourse::End(int starsCount) {
    // Stopping the run first makes a later Finish or frame return early, so a run is reported
    // once.
    startedAt_.reset();
    if (Clock) Clock->SetActive(false);
    if (const auto game = UIGame::Instance()) game->Complete(starsCount > 0, starsCount);
}

// OnCreate uses the flag up, so a repeat has to set it again to be timed.
void LevelCourse::Again() {
    MApplication::Instance().LevelChosen = true;
}

void LevelCourse::ShowLevels() {
    MApplication::Instance().MenuState = Constants::MenuState::Levels;
    if (const auto game = UIGame::Instance()) game->ExitInMenu();
}

}  // namespace game
