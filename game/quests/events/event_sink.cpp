// Who hears which event. The passes walk copies, because a listener may start, end or fail quests.

#include "game/quests/events/game_event_manager.h"
#include "game/quests/model/qwest.h"

namespace game {

using Sink = GameEventManager::GameEvent;

// Hands one event, given as a pointer to an IEvent method with its arguments, to whoever listens
// at that moment. Quests hear it through their current task, and while a timed quest is set the
// others are skipped; achievements have no such filter. The timed quest is read again for each
// entry, so a listener that sets or clears it changes who hears the rest of the same pass. A quest
// without a current task is passed over.
void Sink::ToQuests(auto event, const auto&... arguments) const {
    for (const Ref<Qwest>& quest : std::vector(manager_.ActiveQwests)) {
        if (manager_.CurrentTimeQwest && quest != manager_.CurrentTimeQwest) continue;
        if (const Ref<BaseTask> task = quest ? quest->GetCurrentTask() : nullptr) (*task.*event)(arguments...);
    }
}

void Sink::ToAchievements(auto event, const auto&... arguments) const {
    for (const Ref<IEvent>& achievement : std::vector(manager_.activeAchievements)) {
        if (achievement) (*achievement.*event)(arguments...);
    }
}

// The achievements' list is copied only after the quests' pass, so an achievement that a quest's
// reaction adds or removes is already counted in or out for this same event.
void Sink::ToBoth(auto event, const auto&... arguments) const {
    ToQuests(event, arguments...);
    ToAchievements(event, arguments...);
}

void Sink::PlayerDeadEvent(DethType type) {
    ToBoth(&IEvent::PlayerDeadEvent, type);
}

void Sink::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    ToBoth(&IEvent::NpcKilledEvent, position, npcFaction, victim, killer);
}

// The related task is only an argument here: the current tasks of other quests hear the event too,
// so a listener that cares has to compare it with itself.
void Sink::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    ToBoth(&IEvent::PickedQwestItemEvent, position, pickupType, relatedTask);
}

void Sink::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    ToBoth(&IEvent::PointReachedEvent, position, task);
}

void Sink::ClickItemEvent() {
    ToBoth(&IEvent::ClickItemEvent);
}

void Sink::AttackTutorialNpcEvent() {
    ToBoth(&IEvent::AttackTutorialNpcEvent);
}

void Sink::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    ToBoth(&IEvent::PointReachedByVehicleEvent, position, task, vehicle);
}

void Sink::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth(&IEvent::GetIntoVehicleEvent, vehicle);
}

void Sink::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth(&IEvent::GetOutVehicleEvent, vehicle);
}

void Sink::PickUpCollectionEvent(const std::string& collectionName) {
    ToAchievements(&IEvent::PickUpCollectionEvent, collectionName);
}

void Sink::GetLevelEvent(int level) {
    ToAchievements(&IEvent::GetLevelEvent, level);
}

void Sink::GetShopEvent() {
    ToAchievements(&IEvent::GetShopEvent);
}

void Sink::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    ToAchievements(&IEvent::VehicleDrawingEvent, vehicle);
}

void Sink::BuyItemEvent(Ref<GameItem> item) {
    ToQuests(&IEvent::BuyItemEvent, item);
}

void Sink::ToFarFromQuestTargetEvent() {
    ToQuests(&IEvent::ToFarFromQuestTargetEvent);
}

void Sink::QuestTimerEvent() {
    ToQuests(&IEvent::QuestTimerEvent);
}

void Sink::QuestAreaPlayerPresenceEvent(bool isInside) {
    ToQuests(&IEvent::QuestAreaPlayerPresenceEvent, isInside);
}

}  // namespace game
