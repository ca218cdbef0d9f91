#pragma once

#include <memory>
#include <vector>

#include "game/events/event_sink.h"
#include "game/quests/model/mission_state.h"

namespace engine {
class TextAsset;
}

namespace game {

class Achievement;
class MarkForMiniMap;
class PhonePanel;
class QuestPickUp;
class Qwest;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
class SpyingSlider;
class StartSpontaiousQuest;

/// Owns the quests: reads their list, places them on the map, starts, fails and resolves them, and serves the sink.
class GameEventManager : public EventSink, public SceneInstance<GameEventManager> {
public:
    using SceneInstance<GameEventManager>::instance;
    using SceneInstance<GameEventManager>::Instance;

    Ref<engine::TextAsset> SerializedQwests;     ///< the quest list
    Ref<MarkForMiniMap> MMMark;                  ///< follows the marked quest's target
    Ref<Object> MapMarksListTransform;           ///< its children are the quests' marks, by MMMarkId
    std::vector<Ref<QuestPickUp>> questPickUps;  ///< one for each look of a quest item
    Ref<QwestStart> QwestStartPrefab;
    Ref<QwestPoint> QwestPointPrefab;
    Ref<QwestVehiclePoint> QwestVehiclePointPrefab;
    Ref<IMissionState> MissionManager;  ///< optional; the phone stays quiet while a mission runs
    /// Saves the achievements as they are set up, before their saved state is read, so that they start afresh.
    bool AchievmentsReset = false;
    Ref<StartSpontaiousQuest> startSpontaniousQuest;
    Ref<game::PhonePanel> PhonePanel;
    Ref<game::SpyingSlider> SpyingSlider;
    float MinDistance = 20;  ///< metres: the window in which a spying task's car must stay
    float MaxDistance = 100;
    Ref<DrivableVehicle> SpyingQuestVehiclePrefab;
    int SpyingQuestDuration = 120;  ///< seconds

    std::vector<Ref<Qwest>> ActiveQwests;     ///< in start order
    Ref<Qwest> CurrentTimeQwest;              ///< while it runs, no other quest hears events
    Ref<Qwest> MarkedQwest;                   ///< the one whose target the HUD follows
    std::vector<Ref<Qwest>> availableQwests;  ///< placed on the map
    /// Every quest of the list; they live as long as the manager.
    std::vector<std::shared_ptr<Qwest>> allQwests;
    Ref<Qwest> currentQwest;          ///< the last one asked to start
    Ref<Qwest> nextSpontaneousQuest;  ///< what the next phone call offers
    /// Below this manager, in hierarchy order; those not done yet hear the events.
    std::vector<Ref<Achievement>> allAchievements;

    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool IsActive(const Qwest& qwest) const;

    void StartQwest(Qwest& qwest);
    /// A completed quest; its follow-ups go on the map now only when `showPlaceQuest`.
    void QwestResolved(Qwest& qwest, bool showPlaceQuest);
    /// Puts an active quest back on the map.
    void QwestFailed(Qwest& qwest);
    void QwestCancel(Qwest& qwest);
    void ResetQwestCancel(Qwest& qwest) { PlaceQuestOnMap(qwest); }

    void RefreshQwestArrow() const override;
    void ToggleQwestMark(Qwest& qwest, bool toggle);
    void PlaceQuestOnMap(Qwest& qwest);

    /// Rings the phone with the next spontaneous quest; tells whether the timer may stop asking.
    bool TryStartSpontaiousQuest();
    void StartNextSpontaneousQuest();

    void AddQuestCar(DrivableVehicle& vehicle) override;
    void ReturnQuestCar() override;
    Ref<Object> GetSpyingQuestTarget() const;
    void SpyingQuestFailed();

    /// Also saves the collections, whose sets the achievements count.
    void SaveAchievements();
    void LoadAchievements();

    static void Describe(Description<GameEventManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    /// Initialises and loads the achievements below, and lets those not done hear the events.
    void SetUpAchievements();
    void OnFrame() override;
    void OnStep() override;
    void ToQuests(const std::function<void(IEvent&)>& event) override;

    /// Refuses, as a content fault, a quest list that cannot be read.
    void CheckQuestList() const;
    void ReadQuestList();
    bool IsSpontaneous(const Qwest& qwest) const;
    /// The quest's loss, for the analytics.
    static void ReportLost(const Qwest& qwest);
    void Deactivate(Qwest& qwest);
    /// The first quest still active takes the mark from one that ends.
    void PassOnMark(const Qwest& qwest);
    /// A timed quest that ends frees the others and takes its music with it.
    void EndTimeQwest(const Qwest& qwest);
    void FollowMarkedTarget();
    void WatchSpyingDistance();
    /// A car is registered and a spying task follows it; a quest car that traffic tours alone is not watched.
    bool IsSpying() const;

    Ref<DrivableVehicle> spyingQuestVehicle;
    Ref<Qwest> failingQwest;
    bool routedToTarget = false;
    float spyingQuestTimer = 0;
};

}  // namespace game
