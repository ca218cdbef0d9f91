/*
 * Adds the weapon's place to the fields that StuffHelper describes, so the dummy's outfit keeps
 * those too.
 */
#include "game/economy/preview/preview_stuff_helper.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PreviewStuffHelper);

void PreviewStuffHelper::Describe(Description<PreviewStuffHelper>& type) {
    type.Extends<StuffHelper>().Field("PreviewWeaponPlaceholder", &PreviewStuffHelper::PreviewWeaponPlaceholder);
}

}  // namespace game
