#pragma once

#include "game/ui/hud/count_badges.h"

namespace game {

/// The number of achievements still open, for a badge. Without a game there is none.
class AchievmentCount : public CountScriptable {
public:
    std::string GetValue() override { return std::to_string(GetCount()); }
    bool NeedShow() override { return Manager() && GetCount() > 0; }
    int GetCount();

    static void Describe(Description<AchievmentCount>& type);

private:
    Ref<GameEventManager> Manager();

    Ref<GameEventManager> manager;
};

}  // namespace game
