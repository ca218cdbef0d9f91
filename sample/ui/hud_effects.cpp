#include "sample/ui/hud_effects.h"

#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/actors/stats/character_stat_display.h"
#include "game/player/player.h"
#include "game/player/stats/stats_manager.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/ui/effects/material_sweeps.h"
#include "game/ui/effects/visibility_effects.h"
#include "game/ui/hud/player_info_displays.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/theme.h"

namespace sample::ui {
namespace {

// A band of light crosses the upgrade button, which shows while points wait to be spent, and rests a moment; on game
// time, so it stops while the game is paused.
constexpr float kSweepWidth = 0.35f;
constexpr float kSweepSeconds = 1.5f;

void AddUpgradeSweep() {
    const std::vector<Ref<LevelUpedButton>> buttons =
        GameCanvas().FindAllInChildren<LevelUpedButton>(Search::IncludeInactive);
    if (buttons.size() != 1) throw Error("the HUD has {} upgrade buttons, not one", buttons.size());
    const Ref<Image> face = buttons.front()->Host().Get<Button>().Face.As<Image>();
    face->Material = SharedAsset<Material>("Materials/UI/UpgradeSweep", [](Material& material) {
        material.Shader = ShaderOf("Sweep", OverlayFinish::Sweep);
    });
    auto& sweep = face->Host().Add<Shining>();
    sweep.width = kSweepWidth;
    sweep.shiningTime = kSweepSeconds;
}

}  // namespace

void AddHudEffects() {
    // Breath runs short only on foot, so its bar makes way while the hero drives.
    Object& stamina = FindInScenes<Player>()->stats.stamina.StatDisplay->Host();
    stamina.Parent()->Add<HideMe>().Models = {stamina};

    // The quest's rewards are answered on their panel, not behind it in the menu.
    FindInScenes<QwestCompleteViewController>()->m_ViewPanel->Add<EnableObject>();

    AddUpgradeSweep();
}

}  // namespace sample::ui
