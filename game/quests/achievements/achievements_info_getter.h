#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Achievement;

/// Keeps copies of the achievements for the menu, where no game is running, so that their list can show the saved
/// progress. It lasts across scene loads.
class AchievementsInfoGetter : public Component {
public:
    std::vector<Ref<Achievement>> allAchievements;

    /// Throws when there is none.
    static Ref<AchievementsInfoGetter> Instance();
    /// The game's achievements while a game runs, else this holder's own, freshly loaded.
    std::vector<Ref<Achievement>> GetAllAchievements();
    void LoadAchievements();

    static void Describe(Description<AchievementsInfoGetter>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
