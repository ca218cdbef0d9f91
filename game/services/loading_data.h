#pragma once

#include "game/prelude.h"

namespace game {

/// The menu's start-up routine, which marks the session as the first or a later one.
class LoadingData : public Component {
private:
    void OnStart() override { StartRoutine(MarkSession()); }

    static Routine MarkSession();
    static Routine ReportStartAds();
};

}  // namespace game
