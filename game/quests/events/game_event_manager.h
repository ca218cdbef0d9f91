#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/quests/events/game_events.h"

namespace game {

class Achievement;
class Qwest;

/// Owns the game-wide event sink, through which the rest of the game tells the quests and achievements what happens.
class GameEventManager : public Component, public SceneInstance<GameEventManager> {
public:
    /// Passes each event, before it returns, to the current tasks of the active quests and then to the achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : manager_(manager) {}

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
        void ToQuests(auto event, const auto&... arguments) const;
        void ToAchievements(auto event, const auto&... arguments) const;
        void ToBoth(auto event, const auto&... arguments) const;

        GameEventManager& manager_;
    };

    GameEvent Event{*this};

    std::vector<Ref<Qwest>> ActiveQwests;  ///< in start order
    Ref<Qwest> CurrentTimeQwest;           ///< while it runs, no other quest hears events
    Ref<Qwest> MarkedQwest;                ///< the one whose target the HUD follows
    /// Below this manager, in hierarchy order.
    std::vector<Ref<Achievement>> allAchievements;
    /// Those not done yet, which hear the events.
    std::vector<Ref<IEvent>> activeAchievements;
    bool MassacreTaskActive = false;

    /// Points the HUD's arrow at the marked quest's target, or hides it.
    void RefreshQwestArrow() const;

    /// The car that a spying task has the player follow.
    void AddQuestCar(DrivableVehicle& vehicle);
    void ReturnQuestCar();

    /// Also saves the collections, whose sets the achievements count.
    void SaveAchievements();
    void LoadAchievements();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveAchievements(); }
    /// Initialises and loads the achievements below, and lets those not done hear the events.
    void SetUpAchievements();

    Ref<DrivableVehicle> spyingQuestVehicle;
};

}  // namespace game
