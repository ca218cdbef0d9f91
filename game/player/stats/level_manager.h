#pragma once

#include "game/core/bases/scene_instance.h"

namespace game {

/// Turns experience into levels, each of which brings an upgrade point.
class LevelManager : public Component, public SceneInstance<LevelManager> {
public:
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< the fraction by which each level needs more than the last
    int ExpForNextLevel = 0;
    engine::Event<> OnLevelUpAction;

    /// One gain may cross several levels.
    void AddExperience(int exp, bool useVIPmult);
    void LevelUp();
    /// The experience that level `lvl` needs, when level 0 needs `exp`.
    int CalculateExpForLvl(int lvl, int exp) const;

    static void Describe(Description<LevelManager>& type);

private:
    void OnCreate() override;
    void UpdateThreshold();
};

}  // namespace game
