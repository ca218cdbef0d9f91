// Who hears which event. Each pass walks a copy, because a listener may start, end or fail quests.

#include "game/events/event_sink.h"

namespace game {

using Sink = EventSink::GameEvent;

// The list is copied as the pass starts: an achievement added by a listener waits for the next
// event, and one taken off the list is still called if its reference is set.
void Sink::ToAchievements(const std::function<void(IEvent&)>& event) const {
    for (const Ref<IEvent>& achievement : std::vector(sink_.activeAchievements)) {
        if (achievement) event(*achievement);
    }
}

// Quests go first, and the achievements are copied only after they finish, so an achievement that
// a quest's reaction adds still hears this event.
void Sink::ToBoth(const std::function<void(IEvent&)>& event) const {
    sink_.ToQuests(event);
    ToAchievements(event);
}

// Here and below the lambda borrows the arguments by reference. That holds because the pass ends
// before the method returns; a pass put off until later would read dead arguments.
void Sink::PlayerDeadEvent(DethType type) {
    ToBoth([&](IEvent& listener) { listener.PlayerDeadEvent(type); });
}

void Sink::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    ToBoth([&](IEvent& listener) { listener.NpcKilledEvent(position, npcFaction, victim, killer); });
}

// The related task picks no listener here. Everyone gets the event, and telling one's own pick-up
// from another's is left to the listener.
void Sink::PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    ToBoth([&](IEvent& listener) { listener.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void Sink::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    ToBoth([&](IEvent& listener) { listener.PointReachedEvent(position, task); });
}

void Sink::ClickItemEvent() {
    ToBoth([&](IEvent& listener) { listener.ClickItemEvent(); });
}

void Sink::AttackTutorialNpcEvent() {
    ToBoth([&](IEvent& listener) { listener.AttackTutorialNpcEvent(); });
}

// Doesn't raise PointReachedEvent as well, so a listener that overrides only that one hears
// nothing of an arrival reported here.
void Sink::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    ToBoth([&](IEvent& listener) { listener.PointReachedByVehicleEvent(position, task, vehicle); });
}

void Sink::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth([&](IEvent& listener) { listener.GetIntoVehicleEvent(vehicle); });
}

void Sink::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth([&](IEvent& listener) { listener.GetOutVehicleEvent(vehicle); });
}

// This event and the three after it bypass the quests: a task that overrides them isn't called
// from here.
void Sink::PickUpCollectionEvent(const std::string& collectionName) {
    ToAchievements([&](IEvent& listener) { listener.PickUpCollectionEvent(collectionName); });
}

void Sink::GetLevelEvent(int level) {
    ToAchievements([&](IEvent& listener) { listener.GetLevelEvent(level); });
}

void Sink::GetShopEvent() {
    ToAchievements([&](IEvent& listener) { listener.GetShopEvent(); });
}

void Sink::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    ToAchievements([&](IEvent& listener) { listener.VehicleDrawingEvent(vehicle); });
}

void Sink::BuyItemEvent(Ref<GameItem> item) {
    sink_.ToQuests([&](IEvent& listener) { listener.BuyItemEvent(item); });
}

void Sink::ToFarFromQuestTargetEvent() {
    sink_.ToQuests([&](IEvent& listener) { listener.ToFarFromQuestTargetEvent(); });
}

void Sink::QuestTimerEvent() {
    sink_.ToQuests([&](IEvent& listener) { listener.QuestTimerEvent(); });
}

// Passed on at every call, even when isInside hasn't changed since the last one.
void Sink::QuestAreaPlayerPresenceEvent(bool isInside) {
    sink_.ToQuests([&](IEvent& listener) { listener.QuestAreaPlayerPresenceEvent(isInside); });
}

}  // namespace game
