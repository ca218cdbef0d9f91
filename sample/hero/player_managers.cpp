/*
 * Builds the objects that hold the player's managers and fills in the fields that link them to the
 * hero, the map and the interface. The counters and the progress managers can be made without a
 * hero, while the last function reads the hero's Player and its sensor, so the hero must be fully
 * built by then. Small helpers each set up one manager on the object they are given and hang its
 * points on the map below that object.
 */
#include "sample/hero/player_managers.h"

#include "engine/physics/colliders.h"
#include "game/core/globals/game_manager.h"
#include "game/core/session/database.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/death/player_die_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/sensors/character_sensor.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "sample/city/places.h"
#include "sample/hero/hero_effects.h"
#include "sample/hero/hero_ui.h"
#include "sample/kit/layers.h"

namespace sample {
namespace {

Object& AddPoint(Object& parent, std::string name, const Spot& place) {
    return parent.CreateChild(std::move(name), place.Position, place.Rotation());
}

void AddStart(Object& host, Player& player) {
    auto& start = host.Add<StartGameManager>();
    // One object serves as both points, so moving it moves the tutorial's start and the plain
    // start together.
    start.startTutorialPoint = start.startPoint = AddPoint(host, "StartPoint", places::kStart);
    start.player = player;
    // The hero needs a CharacterSensor on it or below it, with a SphereCollider on the sensor's
    // own object.
    start.CharacterSensor = player.Host().FindInChildren<CharacterSensor>()->Host().Get<SphereCollider>();

    host.Add<TutorialManager>().startGameManager = start;
}

void AddAiming(Object& host) {
    // AddEnergyServices in the skills code looks this manager up in the scenes, so it has to exist
    // before AddSkills runs.
    auto& aiming = host.Add<TargetManager>();
    aiming.ShootingLayerMask = aiming.layerKamejoko = layers::kSolids;
    // The auto-aim layer is added to this mask alone; the two masks above stay at the solids.
    aiming.AimingLayerMask = layers::kSolids | LayerMask::Of({layers::kAutoAim});
    aiming.autoAimPositioningSpeed = 8;
    aiming.aimingUpdateRate = 0.2f;
    aiming.HumanoidWeaponHoldPosition = {0, 1.45f, 0};
    AddCrosshair(aiming);
}

void AddDeath(Object& host) {
    auto& death = host.Add<PlayerDieManager>();
    death.DeadMessage = "KNOCKED OUT";
    death.FadeSpeed = 0.012f;
    death.TextTypingDelay = 0.07f;
    death.WaitingTime = 0.7f;
    // The hospital and the police station are separate objects on the start's spot, so either can
    // be moved without the other.
    death.HospitalRessurectPoint = AddPoint(host, "Hospital", places::kStart);
    death.PoliceRessurectPoint = AddPoint(host, "PoliceStation", places::kStart);
    death.Ports = {AddPoint(host, "Port", places::kQuay)};
    death.Links = AddDeathScreen(host);
}

}  // namespace

void AddPlayerCounters() {
    Object::Create("PlayerInfoManager").Add<PlayerInfoManager>();
}

void AddProgressManagers(Object& managers) {
    managers.Add<GameManager>();
    managers.Add<Database>();
    managers.CreateChild("LevelManager").Add<LevelManager>();
    managers.CreateChild("GameEventManager").Add<GameEventManager>();
    managers.CreateChild("JobManager").Add<JobManager>();
}

void AddPlayerManagers(Object& hero) {
    Object& managers = Object::Create("PlayerManagers");
    managers.CreateChild("PlayerManager").Add<PlayerManager>().PlayerSignlineMask = layers::kScenery;
    managers.CreateChild("BodyArmorManager").Add<BodyArmorManager>();
    AddStart(managers.CreateChild("Start"), hero.Get<Player>());
    AddAiming(managers.CreateChild("TargetManager"));
    AddDeath(managers.CreateChild("PlayerDieManager"));
    AddHitEffects(managers.CreateChild("Effects"));
    AddSpeedLines(managers.CreateChild("SpeedLines"));
    AddHealthGauge(hero.Get<Player>());
}

}  // namespace sample
