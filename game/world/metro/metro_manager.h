#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

class IMetroMap;
class IMetroPanel;
class Metro;

/// The metro's stations and the ride under way: in by the stairs, the destination chosen on the map, and out at it.
class MetroManager : public Component, public SceneInstance<MetroManager> {
public:
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7;  ///< metres from the station
    static constexpr float SlowUpdateProcTime = 2;       ///< seconds

    bool InMetro = false;  ///< from the way in until the way out has played
    Ref<Metro> CurrentMetro;
    Ref<Metro> TerminusMetro;
    Ref<IMetroPanel> MetroPanel;
    Ref<IMetroMap> Map;  ///< shown whole while the destination is chosen
    std::vector<Ref<Metro>> Metros;

    /// Throws "Metro Manager not find" when there is none.
    static Ref<MetroManager> Instance();
    static bool InstanceExists() { return static_cast<bool>(instance); }

    void RegisterMetro(Metro& metro);
    /// Starts a ride from the current station.
    void GetInMetro();
    void SetTerminus(Ref<Metro> metro) { TerminusMetro = metro; }
    /// Goes to the chosen station.
    void TakeTheSubway();
    /// Leaves where the ride began, without going anywhere.
    void ExitMetro();

    /// The stars of a police relation: truncated half its size.
    static int CopStars(float relation);

    static void Describe(Description<MetroManager>& type);

private:
    static constexpr int kCalmingSteps = 2;  ///< of a star's worth each, as the player goes down into the metro

    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }

    void OnEnteredMetro();
    void LoseCopsAttention();
    void HideDistantButton();

    Ref<Object> player;
    Ref<Object> getInButton;
    SlowUpdateProc slowUpdate{[this] { HideDistantButton(); }, SlowUpdateProcTime};
};

}  // namespace game
