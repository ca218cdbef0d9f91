#include "game/missions/levels/level_course.h"

#include <algorithm>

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
        .Method("ShowLevels", &LevelCourse::ShowLevels);
}

void LevelCourse::OnCreate() {
    const int level = MApplication::Instance().CurrentLevel;
    for (int i = 0; i < engine::Count(Stages); ++i) Stages[i].Finish->SetActive(i + 1 == level);
    if (level < 1 || level > engine::Count(Stages)) Host().SetActive(false);
    if (Clock) Clock->SetActive(false);
}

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
    if (Elapsed() > Stage().StarTimes.back()) End(0);
}

void LevelCourse::Finish() {
    if (!startedAt_) return;
    const float elapsed = Elapsed();
    End(engine::ToInt(std::ranges::count_if(Stage().StarTimes, [&](float limit) { return elapsed <= limit; })));
}

void LevelCourse::End(int starsCount) {
    startedAt_.reset();
    if (Clock) Clock->SetActive(false);
    if (const auto game = UIGame::Instance()) game->Complete(starsCount > 0, starsCount);
}

void LevelCourse::ShowLevels() {
    MApplication::Instance().MenuState = Constants::MenuState::Levels;
    if (const auto game = UIGame::Instance()) game->ExitInMenu();
}

}  // namespace game
