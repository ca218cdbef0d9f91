#pragma once

#include "game/core/globals/sound_manager.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

/// Ties the toggle on its object to whether a volume is above zero.
class SoundButtonToggle : public Component {
public:
    Ref<engine::Slider> ValueSlider;  ///< of the same volume; may be empty
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

    void ToggleAction(bool isChecked);

    static void Describe(Description<SoundButtonToggle>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void ValueChanged(float value);

    /// The toggle is only following the volume, and must not write it back.
    bool following_ = false;
};

/// Starts the slider on its object at the stored volume.
class SoundSliderController : public Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

    static void Describe(Description<SoundSliderController>& type);

private:
    void OnCreate() override;
};

}  // namespace game
