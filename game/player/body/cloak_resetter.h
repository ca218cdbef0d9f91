#pragma once

#include "engine/animation/cloth.h"
#include "game/prelude.h"

namespace game {

/// Holds a cape's cloth still for a few frames after the model appears, so that it does not start from a stale pose.
class CloakResetter : public Component {
public:
    Ref<engine::Cloth> cloak;  ///< found on its object when none is set
    int Frames = 1;
    bool DebugLog = false;

    static void Describe(Description<CloakResetter>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = true;
};

}  // namespace game
