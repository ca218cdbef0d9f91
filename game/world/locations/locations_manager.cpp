/*
 * Moves the hero between the city and the scene of an interior while the screen is black. A door
 * or a way out asks for a passage, and passage_ holds the one that runs. Each passage starts a
 * fade, waits for dimmingProcess to clear, changes the scene and teleports the hero, then restores
 * the HUD, the controls and the picture. The interior must report itself through LocationWasLoad
 * between the loading of its scene and the teleport.
 */
#include "game/world/locations/locations_manager.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/channels/game_event.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/locations/map_of_interest_points.h"

namespace game {

ENGINE_TYPE(LocationsManager);

void LocationsManager::Describe(Description<LocationsManager>& type) {
    type.Field("blackScreen", &LocationsManager::blackScreen)
        .Field("spinner", &LocationsManager::spinner)
        .Field("uiGame", &LocationsManager::uiGame)
        .Field("uiMain", &LocationsManager::uiMain)
        .Field("timeForDimming", &LocationsManager::timeForDimming);
}

void LocationsManager::PlayerTryEnterLocation(Ref<ILocationExterior> exterior, Ref<ILocationInfo> info) {
    // A touch of the door while a passage runs is refused too, so that one enter routine runs at a time.
    if (playerIsInLocation || passage_) return;
    lastLocationExterior = exterior;
    lastLocationInfo = info;
    passage_ = StartRoutine(EnterProcess());
}

void LocationsManager::PlayerTryExitLocation() {
    if (!playerIsInLocation || passage_) return;
    passage_ = StartRoutine(ExitProcess());
}

Ref<MapOfInterestPoints> LocationsManager::GetCurrentLocationMap() const {
    // Null when no place is remembered, as after Forget. The map is already available during the
    // way in, before the hero is inside.
    return lastLocationInfo ? lastLocationInfo->GetMap() : nullptr;
}

void LocationsManager::SetOpacity(float opacity) {
    blackScreen->Color = Color::Black().WithAlpha(opacity);
}

Routine LocationsManager::DimmingScreen() {
    dimmingProcess = true;
    blackScreen->Host().SetActive(true);
    // With a fade of 0.5 s and frames of 0.125 s, the opacity goes 0.25, 0.5, 0.75, 1, and the
    // spinner appears at the last step, the first one above 0.85.
    for (float timer = 0; timer < timeForDimming;) {
        timer += Time::Delta();
        const float opacity = std::min(timer / timeForDimming, 1.0f);
        SetOpacity(opacity);
        if (spinner && opacity > kSpinnerOpacity) spinner->SetActive(true);
        co_await engine::FrameEnd();
    }
    // Matters when timeForDimming is 0: the loop is skipped, which also avoids the division, and
    // the screen still turns black.
    SetOpacity(1);
    dimmingProcess = false;
}

Routine LocationsManager::UndimmingScreen() {
    dimmingProcess = true;
    // Counts down, so the same ratio now falls. With the same numbers the first step gives 0.75,
    // which is below 0.85 and hides the spinner at once.
    for (float timer = timeForDimming; timer > 0;) {
        timer -= Time::Delta();
        const float opacity = std::max(timer / timeForDimming, 0.0f);
        SetOpacity(opacity);
        if (spinner && opacity < kSpinnerOpacity) spinner->SetActive(false);
        co_await engine::FrameEnd();
    }
    // The last step has left the opacity at 0, so switching the object off causes no visible jump.
    blackScreen->Host().SetActive(false);
    dimmingProcess = false;
}

void LocationsManager::SetTrafficSpawn(bool on) {
    if (const auto traffic = TrafficManager::instance) traffic->EnableTrafficSpawn(on);
}

void LocationsManager::RaiseEvent(Ref<GameEvent> event) const {
    if (event) event->Raise();
}

void LocationsManager::Forget() {
    lastLocationInfo = nullptr;
    lastLocationExterior = nullptr;
    lastLocationInterior = nullptr;
}

Routine LocationsManager::EnterProcess() {
    // The fade runs as a routine beside this one. It must have set dimmingProcess before the wait
    // below reads it, or the scene would change in full view.
    StartRoutine(DimmingScreen());
    SetTrafficSpawn(false);
    uiGame->SetActive(false);
    while (dimmingProcess) co_await engine::NextFrame();

    const std::string scene = lastLocationInfo->GetLocationSceneName();
    engine::Scenes::LoadAdditive(scene);
    // These waits give the new scene time to come up, so that its interior can fill
    // lastLocationInterior from OnEnable before it is read below.
    co_await engine::NextFrame();
    co_await engine::FrameEnd();

    if (!lastLocationInterior ||
        !PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*lastLocationInterior->GetEnterPoint())) {
        Log::Error("Teleport failed");
        co_return;
    }
    // Kept only once the hero is inside; ExitProcess and PlayerDieEvent unload the scene by this
    // name.
    currentLocationScene = scene;
    playerIsInLocation = true;
    co_await engine::Seconds(kSettleSeconds);

    uiGame->SetActive(true);
    uiMain->SetActive(false);
    Controls::SetControlsByType(ControlsType::CharacterIndoor);
    RaiseEvent(lastLocationInfo->OnLocationEnterEvent());
    // passage_ now holds the fade back in, so requests to enter or leave are still refused until
    // the picture has returned.
    passage_ = StartRoutine(UndimmingScreen());
}

Routine LocationsManager::ExitProcess() {
    StartRoutine(DimmingScreen());
    SetTrafficSpawn(true);
    uiGame->SetActive(false);
    while (dimmingProcess) co_await engine::NextFrame();

    engine::Scenes::Unload(currentLocationScene);
    if (!lastLocationExterior ||
        !PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*lastLocationExterior->GetExitPoint())) {
        Log::Error("Teleport failed");
        co_return;
    }
    currentLocationScene.clear();
    playerIsInLocation = false;
    co_await engine::Seconds(kSettleSeconds);

    uiGame->SetActive(true);
    uiMain->SetActive(true);
    Controls::SetControlsByType(ControlsType::Character);
    // Raised before Forget, which drops the description that supplies the event. Listeners can
    // therefore still ask for the location's map.
    RaiseEvent(lastLocationInfo ? lastLocationInfo->OnLocationExitEvent() : nullptr);
    Forget();
    passage_ = StartRoutine(UndimmingScreen());
}

void LocationsManager::PlayerDieEvent() {
    // playerIsInLocation is set only after the teleport, so a death in the city or earlier on the
    // way in changes nothing here.
    if (!playerIsInLocation) return;
    passage_.Stop();
    SetTrafficSpawn(true);
    // The unload needs the name, so it comes before the clearing.
    engine::Scenes::Unload(currentLocationScene);
    currentLocationScene.clear();
    playerIsInLocation = false;
    uiMain->SetActive(true);
    Controls::SetControlsByType(ControlsType::Character);
    RaiseEvent(lastLocationInfo ? lastLocationInfo->OnLocationExitEvent() : nullptr);
    Forget();
}

}  // namespace game
