#pragma once

#include "engine/scene/wire.h"
#include "game/prelude.h"

namespace game::AssetBundle {

/// The zone where extra content is offered to the hero, at most once in a few seconds.
class DownloadBundleTrigger : public Component {
public:
    static constexpr float Cooldown = 3;  ///< seconds

    /// Raised on each entry that the cooldown lets through.
    engine::WiredEvent<> m_OnTriggered;

    float LastTriggeredTime() const { return lastTriggeredTime; }

    static void Describe(Description<DownloadBundleTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    float lastTriggeredTime = -Cooldown;  ///< so that the first entry counts at any time
};

}  // namespace game::AssetBundle
