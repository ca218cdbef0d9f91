/*
 * Counts the achievements not yet done afresh on each call, from the game's event manager, which
 * is looked up on first need and then kept.
 */
#include "game/ui/hud/achievment_count.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/quests/achievements/achievement.h"
#include "game/quests/model/game_event_manager.h"

namespace game {

ENGINE_TYPE(AchievmentCount);

void AchievmentCount::Describe(Description<AchievmentCount>& type) {
    type.Extends<CountScriptable>();
}

Ref<GameEventManager> AchievmentCount::Manager() {
    // While there is no manager the lookup is repeated on each call, so a badge may be polled
    // before one exists.
    if (!manager) manager = GameEventManager::instance;
    return manager;
}

int AchievmentCount::GetCount() {
    const Ref<GameEventManager> events = Manager();
    if (!events) return 0;
    return engine::ToInt(std::ranges::count_if(events->allAchievements, [](const Ref<Achievement>& achievement) {
        // Empty entries in the list are not counted.
        return achievement && !achievement->achiveParams.isDone;
    }));
}

}  // namespace game
