/*
 * Empties the whole preference store and saves at once, so the stored privacy acceptance and the
 * flat records go with it.
 */
#include "game/core/shell/clear_prefs_button.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"

namespace game {

ENGINE_TYPE(ClearPrefsButton);

void ClearPrefsButton::Describe(Description<ClearPrefsButton>& type) {
    type.Method("Click", &ClearPrefsButton::Click);
}

void ClearPrefsButton::Click() {
    engine::Preferences::RemoveAll();
    engine::Preferences::Save();
}

}  // namespace game
