#pragma once

#include "game/prelude.h"

namespace game {

/// The zone where extra content would be offered. So far it only notes when it was entered.
class DownloadBundleTrigger : public Component {
public:
    static constexpr float Cooldown = 3;  ///< seconds

    float LastTriggeredTime() const { return lastTriggeredTime; }

private:
    void OnTriggerEnter(engine::Collider&) override;

    float lastTriggeredTime = 0;
};

}  // namespace game
