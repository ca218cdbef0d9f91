/*
 * Keeps a sound toggle and a slider in step with the volumes held by SoundManager. The toggle
 * hears of changes through ValueChanged and writes the player's choice back in ToggleAction, with
 * following_ separating the two directions. SoundSliderController reads the stored volume once, on
 * creation.
 */
#include "game/ui/menus/sound_controls.h"

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace game {
namespace {

constexpr float kVolumeWhenSwitchedOn = 0.5f;

}  // namespace

ENGINE_TYPE(SoundButtonToggle);

void SoundButtonToggle::Describe(Description<SoundButtonToggle>& type) {
    type.Field("ValueSlider", &SoundButtonToggle::ValueSlider)
        .Field("Type", &SoundButtonToggle::Type)
        .Method("ToggleAction", &SoundButtonToggle::ToggleAction);
}

void SoundButtonToggle::OnCreate() {
    SoundManager::Instance()->AddValueChangeByType(Type, {this, &SoundButtonToggle::ValueChanged});
}

void SoundButtonToggle::OnStart() {
    ValueChanged(SoundManager::Instance()->GetValueByType(Type));
}

void SoundButtonToggle::ValueChanged(float value) {
    following_ = true;
    if (const auto toggle = Host().Find<engine::Toggle>()) toggle->SetOn(value > 0);
    following_ = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    if (following_) return;
    SoundManager& sounds = *SoundManager::Instance();
    const float stored = sounds.GetValueByType(Type);
    // Switching on keeps a stored volume above zero and otherwise takes the default: 0.8 stays
    // 0.8, while 0 becomes 0.5. Switching off gives 0.
    const float volume = !isChecked ? 0 : stored > 0 ? stored : kVolumeWhenSwitchedOn;
    sounds.SetValueByType(volume, Type);
    // When switching on, a slider already above zero keeps its place.
    if (ValueSlider && (!isChecked || ValueSlider->Value() == 0)) ValueSlider->SetValue(volume);
}

ENGINE_TYPE(SoundSliderController);

void SoundSliderController::Describe(Description<SoundSliderController>& type) {
    type.Field("SoundType", &SoundSliderController::SoundType);
}

void SoundSliderController::OnCreate() {
    if (const auto slider = Host().Find<engine::Slider>()) {
        slider->SetValue(SoundManager::Instance()->GetValueByType(SoundType));
    }
}

}  // namespace game
