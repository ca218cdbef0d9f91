#pragma once

#include "game/economy/outfit/stuff_helper.h"

namespace game {

/// The outfit of the preview room's dummy, which also holds the weapon being shown.
class PreviewStuffHelper : public StuffHelper {
public:
    Ref<Object> PreviewWeaponPlaceholder;

    static void Describe(Description<PreviewStuffHelper>& type);
};

}  // namespace game
