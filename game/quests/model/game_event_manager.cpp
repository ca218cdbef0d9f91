#include "game/quests/model/game_event_manager.h"

#include "game/core/profile/base_profile.h"
#include "game/quests/model/qwest.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(GameEventManager);

void GameEventManager::OnCreate() {
    EventSink::OnCreate();
    SceneInstance<GameEventManager>::RegisterIfFirst();
}

void GameEventManager::ToQuests(const std::function<void(IEvent&)>& event) {
    for (const Ref<Qwest>& quest : std::vector(ActiveQwests)) {
        if (CurrentTimeQwest && quest != CurrentTimeQwest) continue;
        if (const Ref<BaseTask> task = quest ? quest->GetCurrentTask() : nullptr) event(*task);
    }
}

void GameEventManager::RefreshQwestArrow() const {
    const Ref<UIMarkManager> marks = UIMarkManager::instance;
    if (!marks) return;
    const Ref<Object> target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    const bool shown = target && BaseProfile::ResolveValue(engine::EnumName(QwestProfileList::QwestArrow), true);
    marks->SetTargetStaticMark(shown ? target : nullptr);
}

void GameEventManager::AddQuestCar(DrivableVehicle& vehicle) {
    spyingQuestVehicle = vehicle;
    vehicle.QuestTarget = true;
}

void GameEventManager::ReturnQuestCar() {
    if (const Ref<DrivableVehicle> car = std::exchange(spyingQuestVehicle, {})) car->QuestTarget = false;
    Event.ToFarFromQuestTargetEvent();
}

}  // namespace game
