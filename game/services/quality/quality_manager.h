#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the player's system settings in the profile, and puts them into effect as a scene starts.
class QualityManager : public Component {
public:
    static float CameraSensitivity();
    static void SetCameraSensitivity(float value);

private:
    void OnStart() override;
};

}  // namespace game
