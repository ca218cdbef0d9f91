/*
 * Assembles the playable scene in a single pass: services and counters, then the city and
 * managers, the hero, the world, the interface and the remaining content, with the finishing of
 * the city last. The function holds no game logic; it keeps references to the few objects that
 * later steps need and hands them on. Moving a call can therefore break a step that looks for
 * something an earlier one made.
 */
#include "sample/scenes/game_scene.h"

#include "game/core/pools/pool_manager.h"
#include "sample/app_services.h"
#include "sample/arsenal/ammo_button.h"
#include "sample/arsenal/arsenal.h"
#include "sample/bosses/missions.h"
#include "sample/bosses/waves.h"
#include "sample/camera/camera_spots.h"
#include "sample/camera/game_camera.h"
#include "sample/city/city.h"
#include "sample/controls/control_panels.h"
#include "sample/hero/combos.h"
#include "sample/hero/hero.h"
#include "sample/hero/hero_ui.h"
#include "sample/hero/player_managers.h"
#include "sample/hero/robot.h"
#include "sample/hero/skills.h"
#include "sample/levels/levels.h"
#include "sample/minigames/minigames.h"
#include "sample/people/factions.h"
#include "sample/people/residents.h"
#include "sample/pick_ups/pick_ups.h"
#include "sample/places/club.h"
#include "sample/places/lobby_light.h"
#include "sample/places/metro.h"
#include "sample/places/movers.h"
#include "sample/prelude.h"
#include "sample/props/props.h"
#include "sample/quests/quests.h"
#include "sample/scenes/performance_detecting.h"
#include "sample/shop/power_up_strip.h"
#include "sample/shop/shop_entrances.h"
#include "sample/sounds/radio.h"
#include "sample/sounds/world_sounds.h"
#include "sample/tools/cheat_page.h"
#include "sample/tools/item_tools.h"
#include "sample/tools/road_tools.h"
#include "sample/tools/signal_tools.h"
#include "sample/traffic/gps.h"
#include "sample/traffic/signals.h"
#include "sample/traffic/traffic.h"
#include "sample/tutorial/tutorial.h"
#include "sample/ui/ads_popup.h"
#include "sample/ui/dialog_panel.h"
#include "sample/ui/game_menu.h"
#include "sample/ui/help_page.h"
#include "sample/ui/hud.h"
#include "sample/ui/hud_effects.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/jobs_page.h"
#include "sample/ui/map.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/phone.h"
#include "sample/ui/quest_complete_panel.h"
#include "sample/ui/rate_panel.h"
#include "sample/ui/rewards.h"
#include "sample/ui/rewards_pages.h"
#include "sample/ui/shop_effects.h"
#include "sample/ui/tooltip.h"
#include "sample/ui/tutorial_highlights.h"
#include "sample/vehicles/driving.h"
#include "sample/vehicles/garage.h"

namespace sample {

// Objects are created in hierarchy order, so each group may rely on those above it.
void BuildGameScene() {
    AddAppServices();
    AddPlayerCounters();
    Object& city = BuildCity();
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
    AddProgressManagers(managers);
    AddFactions(managers);
    // The camera is set up before there is a hero, so its target is assigned further down, once
    // the hero exists.
    CameraManager& camera = GameCamera();
    AddSectors(managers);
    AddPointSounds(managers);
    // The result is dropped; the call counts for what it does at this point in the order.
    ControlPanelOf(ControlsType::Character);

    Object& hero = AddHero();
    camera.CameraTarget = hero;
    AddPlayerManagers(hero);
    AddArsenal();

    // Parent for the groups out in the city. Steps after the interface, such as the metro and the
    // quests, still add to it.
    Object& world = Object::Create("World");
    AddVehicleInteraction(world);
    AddPickUps(world);
    AddStreetProps(city, world);
    AddParkedCars();
    AddGarage(world);
    AddResidents();
    AddCameraSpots();
    AddTraffic(world);
    // The child is dereferenced without a check, so AddTraffic must already have created it under
    // this exact name. The signal tools below depend on it in the same way.
    AddRoadTools(*world.FindChild("TrafficManager"));
    AddGPS(world);
    AddTrafficLights();
    AddSignalToolFixtures(*world.FindChild("TrafficManager"));
    AddAmbience(world);
    AddRadio(world);

    ui::AddHudDisplays();
    ui::AddMap(city);
    AddQuickUseButtons();
    ui::AddPowerUpStrip();
    ui::AddTooltip();
    // Skills and combos take the hero made above but are added only after the HUD displays.
    AddSkills(hero);
    AddCombos(hero);
    AddRobotContent();
    ui::AddGameMenu();
    AddAmmoButton();
    ui::AddQuestTimer();
    ui::AddJobsPage();
    ui::AddDialogPanel();
    ui::AddQuestCompletePanel();
    ui::AddPhone();
    ui::AddRewards();
    ui::AddHelpOffers();
    AddShopEntrances();
    ui::AddShopEffects();
    ui::AddHudEffects();
    ui::AddRewardPanels();
    ui::AddRatePanel();
    ui::AddMiniGames();
    ui::AddPromotion();
    ui::AddAdsPopup();
    AddClubDoor(world);
    AddLobbyLight(world);
    AddWorldMovers(world);
    AddMetro(world);
    AddBossMissions(world);
    AddWaveArena(world);
    AddLevels(world);
    AddWaitingPanel(ui::GameCanvas(), WaitingPanelPlace::BetweenButtons);
    ui::AddTutorialHighlights();
    AddTutorial(world);
    AddQuests(world);
    AddDeveloperTools();
    AddItemToolFixtures();
    // Runs after the shops, club, metro, missions and quests have been added; a place created
    // below this line would not exist yet when the marks are made.
    ui::MarkPlaces();

    // Takes the city once everything else stands, so new groups belong above this call.
    FinishCity(city);
}

}  // namespace sample
