#include "sample/scenes/game_scene.h"

#include "game/core/pools/pool_manager.h"
#include "sample/app_services.h"
#include "sample/camera/game_camera.h"
#include "sample/city/city.h"
#include "sample/controls/control_panels.h"
#include "sample/prelude.h"
#include "sample/sounds/radio.h"
#include "sample/sounds/world_sounds.h"
#include "sample/traffic/signals.h"
#include "sample/ui/game_menu.h"
#include "sample/ui/hud.h"
#include "sample/ui/hud_frame.h"

namespace sample {

// Objects are created in hierarchy order, so each group may rely on those above it.
void BuildGameScene() {
    AddAppServices();
    Object& city = BuildCity();
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
    GameCamera();
    AddSectors(managers);
    AddPointSounds(managers);
    ControlPanelOf(ControlsType::Character);
    ui::GameCanvas();

    AddTrafficLights();
    AddRadio(managers);

    ui::AddHudDisplays();
    ui::AddGameMenu();

    FinishCity(city);
}

}  // namespace sample
