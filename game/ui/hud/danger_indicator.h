#pragma once

#include "game/events/danger_alert.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The overlay that pulses while the player is in danger.
class DangerIndicator : public Component, public DangerAlert {
public:
    Ref<Object> Panel;   ///< has an image
    float Duration = 1;  ///< seconds for one fade
    float MaxAlpha = 1;
    float MinAlpha = 0;

    bool IsActive() const { return isActive; }
    void Activate() override { SetActive(true); }
    void Deactivate() override { SetActive(false); }

    static void Describe(Description<DangerIndicator>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetActive(bool active);

    Ref<engine::Image> panelImage;
    bool isActive = false;
    bool increase = true;
};

}  // namespace game
