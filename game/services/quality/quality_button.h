#pragma once

#include "game/services/quality/quality_manager.h"

namespace game {

/// A settings button that chooses a quality level, and marks itself while that level is the current one.
class QualityButton : public Component {
public:
    bool ApplyNow = true;  ///< whether the engine and the camera change at once, under the waiting panel
    QualityManager::QualityLvls QualityLvl = QualityManager::QualityLvls::Low;
    Ref<Object> OnStateObject;  ///< shown while this level is the current one

    /// The button's click.
    void SetQualityLvl();
    void UpdateButtonState();

    static void Describe(Description<QualityButton>& type);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtonState(); }
};

}  // namespace game
