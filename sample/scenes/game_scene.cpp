#include "sample/scenes/game_scene.h"

#include "engine/render/camera.h"
#include "game/core/pools/pool_manager.h"
#include "sample/app_services.h"
#include "sample/city/city.h"
#include "sample/city/places.h"
#include "sample/prelude.h"
#include "sample/sounds/world_sounds.h"
#include "sample/ui/game_menu.h"
#include "sample/ui/hud.h"
#include "sample/ui/hud_frame.h"

namespace sample {

// Objects are created in hierarchy order, so each group may rely on those above it.
void BuildGameScene() {
    AddAppServices();
    Object& city = BuildCity();
    Object::Create("Camera").Add<Camera>().Host().SetPosition(places::kStart.Position + Vec3::Up() * 2);
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
    AddSectors(managers);
    AddPointSounds(managers);
    ui::GameCanvas();

    ui::AddHudDisplays();
    ui::AddGameMenu();

    FinishCity(city);
}

}  // namespace sample
