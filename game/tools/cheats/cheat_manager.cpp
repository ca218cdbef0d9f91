/*
 * Carries out the cheat page's buttons by calling the game's own managers. The wallet and
 * experience go through their managers, while health and stamina act directly on the current
 * player. Camera and map actions look up what they need at each click, and nothing but the chosen
 * camera configuration is remembered between them.
 */
#include "game/tools/cheats/cheat_manager.h"

#include <limits>

#include "engine/base/error.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/globals/game_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/player/player.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"

namespace game {
namespace {

/// How far above the map mark the ray down starts.
constexpr float kTeleportRayHeight = 1000;  ///< metres

/// The sum, kept within an int, for the counters to clamp to their own limits.
int Raised(int value, int amount) {
    // With 2147000000 held, adding 1000000 would overflow an int, so the result stops at
    // 2147483647. A negative amount stops at 0.
    return engine::ClampedSum(value, amount, 0, std::numeric_limits<int>::max());
}

}  // namespace

ENGINE_TYPE(CheatManager);

void CheatManager::Describe(Description<CheatManager>& type) {
    type.Field("cheatPanel", &CheatManager::cheatPanel)
        .Field("expForAdd", &CheatManager::expForAdd)
        .Field("healthForAdd", &CheatManager::healthForAdd)
        .Field("moneyForAdd", &CheatManager::moneyForAdd)
        .Field("GemsForAdd", &CheatManager::GemsForAdd)
        .Field("FirstConfig", &CheatManager::FirstConfig)
        .Field("SecondConfig", &CheatManager::SecondConfig)
        .Method("AddHealth", &CheatManager::AddHealth)
        .Method("AddMoney", &CheatManager::AddMoney)
        .Method("AddGems", &CheatManager::AddGems)
        .Method("AddExperience", &CheatManager::AddExperience)
        .Method("ResetStamina", &CheatManager::ResetStamina)
        .Method("ChangeCameraConfig", static_cast<void (CheatManager::*)()>(&CheatManager::ChangeCameraConfig))
        .Method("CompleteTask", &CheatManager::CompleteTask)
        .Method("Teleport", &CheatManager::Teleport);
}

// Looked up on each call and not kept, because the player can be replaced by a character switch.
// Callers get a reference and need no check, as the missing player has already thrown.
Player& CheatManager::CurrentPlayer() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    if (!player) throw engine::Error("there is no player to cheat for");
    return *player;
}

void CheatManager::AddHealth() {
    const auto amount = static_cast<float>(healthForAdd);
    // The same amount is passed for both arguments, converted from the int that the cheat page
    // edits.
    CurrentPlayer().Health.Setup(amount, amount);
}

void CheatManager::AddMoney() {
    PlayerInfoManager::SetMoney(Raised(PlayerInfoManager::Money(), moneyForAdd));
}

void CheatManager::AddGems() {
    PlayerInfoManager::SetGems(Raised(PlayerInfoManager::Gems(), GemsForAdd));
}

void CheatManager::AddExperience() {
    LevelManager::Instance()->AddExperience(expForAdd, false);
}

void CheatManager::ResetStamina() {
    CurrentPlayer().stats.stamina.Setup();
}

void CheatManager::ChangeCameraConfig() {
    // The member still holds the last choice, so its opposite is the configuration to apply: false
    // leads to SecondConfig, and the next click back to FirstConfig.
    ChangeCameraConfig(!config);
}

void CheatManager::ChangeCameraConfig(bool second) {
    CameraManager::Instance()->SetMultiCamerasConfig(second ? SecondConfig : FirstConfig);
    // Recorded after the configuration is handed over, so a call that throws leaves the flag on
    // the earlier one.
    config = second;
}

void CheatManager::CompleteTask() {
    const Ref<GameEventManager> events = GameEventManager::instance;
    const Ref<Qwest> quest = events ? events->MarkedQwest : nullptr;
    // Having no marked quest is an ordinary case and returns quietly, with a log line only when
    // debugging is shown. A marked quest without a current task throws instead.
    if (!quest) {
        if (GameManager::ShowDebugs()) Log::Info("no marked qwest");
        return;
    }
    const Ref<BaseTask> task = quest->GetCurrentTask();
    if (!task) throw engine::Error("the marked quest {} has no current task", quest->Name);
    // The next task is held weakly, so lock gives an empty reference when there is none, as after
    // the last task, and MoveToTask receives that.
    quest->MoveToTask(task->NextTask.lock());
}

void CheatManager::Teleport() {
    const Ref<MiniMap> map = MiniMap::Instance();
    if (!map || !map->UserMark) return;
    // A mark at a height of 50 metres starts the ray at 1050. Going down from there it meets a
    // roof before the street beneath it, so the player lands on the roof.
    const Vec3 above = map->UserMark->Position() + Vec3::Up() * kTeleportRayHeight;
    const auto hit = engine::Physics::CastRay(above, -Vec3::Up(), engine::kInfinity, ~LayerMask());
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Without a hit there is no point to go to, and the player stays put.
    if (hit && interactions) interactions->TeleportPlayerToPosition(hit->Point);
}

}  // namespace game
