#pragma once

#include <optional>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Image;
class Label;
class SoundSource;
}  // namespace engine

namespace game {

class MusicList;
struct RadioStation;

/// The car radio. Its stations are live broadcasts: one that was left is found further on when tuned in again.
class RadioManager : public Component, public SceneInstance<RadioManager> {
public:
    Ref<Object> RadioPanel;
    Ref<engine::Image> RadioLogoImage;
    Ref<engine::Label> RadioNameText;
    Ref<MusicList> m_Stations;
    bool BlockRadio = false;

    /// Tunes in a random station, unless the radio is blocked or has none.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { TurnDial(1); }
    void PrevStation() { TurnDial(-1); }

    bool IsPlaying() const { return isPlay; }
    RadioStation& Station() const;

    /// An index in [start, end) other than `exclusion`; `start` when there is no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

    static void Describe(Description<RadioManager>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
    void OnFrame() override;
    void OnStep() override;

    void TurnDial(int by);
    void EnableStation();
    void DisableStation();
    void AnnounceStation() const;
    void PickOtherClip();
    void NextClip();
    /// Without an offset it joins the clip at a random place.
    void TurnClipFromPlace(std::optional<float> timeOffset);

    int currentRadioIndex = 0;
    Ref<engine::SoundSource> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0;
};

}  // namespace game
