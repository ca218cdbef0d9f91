#pragma once

#include "game/prelude.h"

namespace game {

/// Wipes the preference store.
class ClearPrefsButton : public Component {
public:
    void Click();

    static void Describe(Description<ClearPrefsButton>& type);
};

}  // namespace game
