#include "game/quests/waves/borders.h"

#include "engine/reflect/description.h"
#include "game/quests/waves/wave_manager.h"

namespace game {

ENGINE_TYPE(Borders);

void Borders::OnEnable() {
    if (const Ref<WaveManager> waves = WaveManager::instance) {
        waves->OnBeatingWaveStateChanged.AddOnce(this, &Borders::OnStateChanged);
    }
    ShowBarriers(false);
}

void Borders::OnDisable() {
    if (const Ref<WaveManager> waves = WaveManager::instance) waves->OnBeatingWaveStateChanged.RemoveAll(this);
}

void Borders::OnStateChanged(BeatingWaveState state, float /*time*/) {
    ShowBarriers(state == BeatingWaveState::Process);
}

void Borders::ShowBarriers(bool shown) {
    for (int index = 0; index < Host().ChildCount(); ++index) Host().Child(index).SetActive(shown);
}

}  // namespace game
