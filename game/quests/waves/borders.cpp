/*
 * Shows or hides all the child objects as the wave manager's state changes.
 */
#include "game/quests/waves/borders.h"

#include "engine/reflect/description.h"
#include "game/quests/waves/wave_manager.h"

namespace game {

ENGINE_TYPE(Borders);

void Borders::OnEnable() {
    if (const Ref<WaveManager> waves = WaveManager::instance) {
        ListenWhileEnabled(waves->OnBeatingWaveStateChanged, &Borders::OnStateChanged);
    }
    // Hidden is the starting point after each enabling; only a later change to Process raises
    // them.
    ShowBarriers(false);
}

void Borders::OnStateChanged(BeatingWaveState state, float /*time*/) {
    ShowBarriers(state == BeatingWaveState::Process);
}

void Borders::ShowBarriers(bool shown) {
    for (int index = 0; index < Host().ChildCount(); ++index) Host().Child(index).SetActive(shown);
}

}  // namespace game
