#pragma once

#include <functional>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/events/game_events.h"

namespace game {

/// Where the game tells the quests and achievements what happens, and asks the quests the little that play needs.
/// The quest manager serves it; low code reaches it as `EventSink::instance`.
class EventSink : public Component, public SceneInstance<EventSink> {
public:
    /// Passes each event, before it returns, to the current tasks of the quests that may hear it and then to the
    /// achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(EventSink& sink) : sink_(sink) {}

        void PlayerDeadEvent(DethType type) override;
        void NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
        void PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
        void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;
        void ClickItemEvent() override;
        void AttackTutorialNpcEvent() override;
        void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
        void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;
        void BuyItemEvent(Ref<GameItem> item) override;
        void ToFarFromQuestTargetEvent() override;
        void QuestTimerEvent() override;
        void QuestAreaPlayerPresenceEvent(bool isInside) override;

    private:
        void ToAchievements(const std::function<void(IEvent&)>& event) const;
        void ToBoth(const std::function<void(IEvent&)>& event) const;

        EventSink& sink_;
    };

    GameEvent Event{*this};
    std::vector<Ref<IEvent>> activeAchievements;
    /// Set while a massacre runs: task dialogs stay quiet, and the player keeps its weapon and stays out of cars.
    bool MassacreTaskActive = false;

    /// Points the HUD's arrow at the marked quest's target, or hides it.
    virtual void RefreshQwestArrow() const = 0;
    /// The car that a spying task has the player follow, and its return to the pool.
    virtual void AddQuestCar(DrivableVehicle& vehicle) = 0;
    virtual void ReturnQuestCar() = 0;

protected:
    /// Hands an event to the current task of each quest that may hear it, walking a copy of the quests taken first.
    virtual void ToQuests(const std::function<void(IEvent&)>& event) = 0;

    void OnCreate() override { RegisterIfFirst(); }
};

}  // namespace game
