#pragma once

#include <vector>

#include "game/actors/stats/character_stat_display.h"

namespace engine {
class WorldLabel;
}  // namespace engine

namespace game {

/// A bar that floats over a character and faces the camera. It shows only while the stat is neither full nor empty.
class WorldStatBar : public CharacterStatDisplay {
public:
    Ref<Object> CamTrf;                 ///< the main camera when not set
    Ref<Object> SpriteFrontTrf;         ///< scaled along x
    Ref<engine::WorldLabel> TextMesh;   ///< the first one below when not set
    std::vector<Ref<Object>> Children;  ///< what is hidden; the direct children when not set

    void UpdateDisplayValue() override;

    static void Describe(Description<WorldStatBar>& type);

private:
    void OnStart() override { FindParts(); }

    void FindParts();
    void SetShown(bool shown);

    bool isSetActive = true;
};

}  // namespace game
