#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"
#include "game/world/locations/location_interfaces.h"

namespace engine {
class Image;
}

namespace game {

/// Takes the hero into a place and out again behind a black screen: the place's inside is a scene of its own, added
/// to the city while the hero is there. Traffic stops meanwhile, and the controls are the indoor ones.
class LocationsManager : public Component, public SceneInstance<LocationsManager> {
public:
    Ref<engine::Image> blackScreen;
    Ref<Object> spinner;          ///< shown while the screen is dark; may be empty
    Ref<Object> uiGame;           ///< the HUD
    Ref<Object> uiMain;           ///< the HUD's main panel, hidden inside
    float timeForDimming = 0.5f;  ///< seconds that a fade takes

    Ref<ILocationInfo> lastLocationInfo;
    Ref<ILocationExterior> lastLocationExterior;
    Ref<ILocationInterior> lastLocationInterior;
    std::string currentLocationScene;  ///< empty outside
    bool playerIsInLocation = false;
    bool dimmingProcess = false;

    /// The passage in; ignored while the hero is inside or on the way.
    void PlayerTryEnterLocation(Ref<ILocationExterior> exterior, Ref<ILocationInfo> info);
    /// The passage out; ignored while the hero is outside or on the way.
    void PlayerTryExitLocation();
    /// An inside tells of itself as its scene comes up.
    void LocationWasLoad(Ref<ILocationInterior> interior) { lastLocationInterior = interior; }
    Ref<MapOfInterestPoints> GetCurrentLocationMap() const;
    bool PlayerIsInlocation() const { return playerIsInLocation; }
    /// A death inside takes the hero out at once, without a fade.
    void PlayerDieEvent();

    static void Describe(Description<LocationsManager>& type);

private:
    static constexpr float kSpinnerOpacity = 0.85f;
    static constexpr float kSettleSeconds = 0.5f;

    void OnCreate() override { Register(); }

    Routine DimmingScreen();
    Routine UndimmingScreen();
    void SetOpacity(float opacity);
    Routine EnterProcess();
    Routine ExitProcess();
    static void SetTrafficSpawn(bool on);
    void RaiseEvent(Ref<GameEvent> event) const;
    void Forget();

    engine::RoutineHandle passage_;
};

}  // namespace game
