#pragma once

#include "game/prelude.h"

namespace game {

/// The HUD's switch for the quest arrow, which the player's choice is kept by.
class QwestArrowToggle : public Component {
public:
    void Toggle(bool isChecked);

    static void Describe(Description<QwestArrowToggle>& type);
};

/// The 3D arrow that bobs beside the player, or above the vehicle that it drives, and points at the marked quest's
/// target.
class DirectionArrow : public Component {
public:
    static constexpr float AmpValue = 0.3f;  ///< metres of the bob

    Vec3 Shift;              ///< from the player
    float AnimSpeed = 0.4f;  ///< radians of the bob per physics step

    void RefreshShift(Vec3 offset) { currShift = Shift + offset; }

    static void Describe(Description<DirectionArrow>& type);

private:
    void OnStart() override;
    void OnStep() override;

    float animValue = 0;
    Vec3 currShift;
};

}  // namespace game
