/*
 * Keeps the list of stations and steers a ride through its stages. GetInMetro has the current
 * station play its way in, and OnEnteredMetro then calms the police and opens the map and the
 * panel. From there TakeTheSubway comes out at the terminus, or ExitMetro at the station of
 * departure. InMetro blocks a second start until the station's exit callback clears it.
 */
#include "game/world/metro/metro_manager.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/factions/relation_rows.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_interfaces.h"

namespace game {

ENGINE_TYPE(MetroManager);

void MetroManager::Describe(Description<MetroManager>& type) {
    type.Field("MetroPanel", &MetroManager::MetroPanel)
        .Field("Map", &MetroManager::Map)
        .Method("GetInMetro", &MetroManager::GetInMetro)
        .Method("TakeTheSubway", &MetroManager::TakeTheSubway)
        .Method("ExitMetro", &MetroManager::ExitMetro);
}

Ref<MetroManager> MetroManager::Instance() {
    if (!instance) throw engine::Error("Metro Manager not find");
    return instance;
}

// Either reference may stay empty here; HideDistantButton then does nothing.
void MetroManager::OnStart() {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (interactions->GetInMetroButton) getInButton = interactions->GetInMetroButton->Host();
    if (const auto hero = interactions->Player()) player = hero->Host();
}

// A station that registers twice is still listed once.
void MetroManager::RegisterMetro(Metro& metro) {
    if (std::ranges::find(Metros, Ref(metro)) == Metros.end()) Metros.emplace_back(metro);
}

void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    CurrentMetro->EnterInMetro({this, &MetroManager::OnEnteredMetro});
    InMetro = true;
}

void MetroManager::OnEnteredMetro() {
    LoseCopsAttention();
    if (Map) Map->ChangeMapSize(true);
    if (MetroPanel) MetroPanel->Open();
}

// The cast truncates, so part of a star counts for nothing: a relation one and a half star weights
// from zero gives 1.
int MetroManager::CopStars(float relation) {
    return static_cast<int>(std::abs(relation) / PlayerRelations::OneStarWeight);
}

void MetroManager::LoseCopsAttention() {
    const auto factions = FactionsManager::Instance();
    const int stars = CopStars(factions->GetPlayerRelationsValue(Faction::Police));
    // One or two stars are forgiven; with three or more the police relation is left as it is.
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    // A star's worth at a time, twice.
    for (int step = 0; step < kCalmingSteps; ++step) {
        factions->ChangePlayerRelations(Faction::Police, PlayerRelations::OneStarWeight);
    }
}

// Both ends of the ride must be known. ExitFromMetro makes the terminus the current station, so
// the next ride starts from there.
void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    // What the HUD's resume does.
    GameplayUtils::ResumeGame();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
    AdsManager::Instance()->ShowBanner();
}

// Run by slowUpdate rather than at each step. It just switches the button off, and at exactly
// DistanceToDisableButton the button stays.
void MetroManager::HideDistantButton() {
    if (!CurrentMetro || !player || !getInButton) return;
    if (Distance(player->Position(), CurrentMetro->Host().Position()) > DistanceToDisableButton) {
        getInButton->SetActive(false);
    }
}

}  // namespace game
