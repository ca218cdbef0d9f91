/*
 * Handles one station's part in a ride, while the ride's state stays in the metro manager.
 * Touching the trigger low enough on the stairs asks the manager for a ride, which comes back as
 * EnterInMetro with the callback to run after the way in. ExitFromMetro closes a ride at the
 * station it is called on.
 */
#include "game/world/metro/metro.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/metro/metro_interfaces.h"
#include "game/world/metro/metro_manager.h"

namespace game {

ENGINE_TYPE(Metro);

void Metro::Describe(Description<Metro>& type) {
    type.Field("EnterPoint", &Metro::EnterPoint)
        .Field("MainEnterCutsceneManager", &Metro::MainEnterCutsceneManager)
        .Field("MainExitCutsceneManager", &Metro::MainExitCutsceneManager)
        .Field("MetroMark", &Metro::MetroMark)
        .Field("m_ObstructiveRigids", &Metro::m_ObstructiveRigids);
}

void Metro::OnStart() {
    if (!MetroMark) MetroMark = Host().FindInChildren<IMetroMark>();
    MetroManager::Instance()->RegisterMetro(*this);
}

// MetroHight is -2, so with the station's origin at height 10 a player at 7.5 gives -2.5 and
// passes, while one at 8 gives -2 and is turned away.
void Metro::OnTriggerEnter(engine::Collider& other) {
    const Ref<Player> player = other.Host().FindInParents<Player>();
    if (!player || player->IsFlying() || PlayerInteractionsManager::Instance()->inVehicle) return;
    // Only from the foot of the stairs: landing on the entrance from above is no way in.
    if (player->Host().Position().y - Host().Position().y >= MetroHight) return;
    MetroManager::Instance()->GetInMetro();
}

void Metro::EnterInMetro(CutsceneManager::Callback callback) {
    MetroManager::Instance()->CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), {this, &Metro::ExitMetroCallback});
}

void Metro::ExitFromMetro() {
    const auto manager = MetroManager::Instance();
    manager->CurrentMetro = this;
    // With the terminus cleared, TakeTheSubway does nothing until another is chosen.
    manager->TerminusMetro = nullptr;
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*EnterPoint);
    // Both outcomes get the same callback, so InMetro is cleared even when the cutscene is cut
    // short.
    MainExitCutsceneManager->Init({this, &Metro::ExitMetroCallback}, {this, &Metro::ExitMetroCallback});
}

void Metro::ExitMetroCallback() {
    // Instance() throws when there is no manager, hence the question first.
    if (MetroManager::InstanceExists()) MetroManager::Instance()->InMetro = false;
}

}  // namespace game
