/*
 * Takes a fixed set of marks and arrows from the HUD manager with no target, re-aims them by index
 * while the search runs, and hands them back at the end.
 */
#include "game/marks/search/search_process.h"

#include <fmt/format.h>

#include "game/marks/screen/ui_mark_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

void MarkingSearch::Initialize() {
    UIMarkManager& marks = *UIMarkManager::Instance();
    for (int i = 0; i < countMarks; ++i) {
        containersMarks.push_back(marks.AddDinamicMark(nullptr, markType));
        arrowContainers.push_back(marks.AddArrow(nullptr, markType));
    }
}

void MarkingSearch::Release() {
    // The manager may be gone first, as when a scene closes, and then there is nothing to hand
    // back to.
    if (!UIMarkManager::InstanceExist()) return;
    for (const auto& mark : containersMarks) UIMarkManager::instance->RemoveDinamicMarks(mark);
    for (const auto& arrow : arrowContainers) UIMarkManager::instance->RemoveArrow(arrow);
}

Vec3 MarkingSearch::PlayerPosition() {
    return PlayerInteractionsManager::Instance()->GetPlayerPosition();
}

void MarkingSearch::Point(int index, Ref<Object> target) {
    ArrowContainer& arrow = *engine::At(arrowContainers, index);
    engine::At(containersMarks, index)->Target = arrow.Target = target;
    // Without a target the arrow stays where it was.
    if (target) arrow.arrow->Host().SetPosition(target->Position());
}

Object& MakeSearchObject(std::string_view kind) {
    return Object::Create(fmt::format("SearchProcessing_{}", kind));
}

void DestroySearch(Ref<Object>& search) {
    // The caller's reference is emptied before the object is destroyed, so a second call does
    // nothing.
    if (search) std::exchange(search, nullptr)->Destroy();
}

}  // namespace game
