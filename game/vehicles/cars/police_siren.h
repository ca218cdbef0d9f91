#pragma once

#include "game/core/pools/initable.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class DummyDriver;

/// Sounds and flashes for as long as an officer sits at the wheel.
class PoliceSiren : public Component, public IInitable {
public:
    Ref<Object> BlueLight;
    Ref<Object> RedLight;
    Ref<Object> BlueMark;  ///< on the mini-map
    Ref<Object> RedMark;
    float ChangeLightTime = 0.5f;  ///< seconds
    Ref<engine::SoundSource> SirenAudioSource;
    Ref<engine::SoundClip> SirenSound;

    void Init() override;
    void DeInit() override;
    void InitDummyDriver();

    static void Describe(Description<PoliceSiren>& type);

private:
    void OnCreate() override;
    void OnStep() override;

    void SwapLights();
    Routine BlinkMarks();

    /// What one use holds, and none passes on to the next.
    struct Use {
        engine::Span Listening;  ///< what it hears of the driver
        Ref<DummyDriver> Driver;
        bool Working = false;
        bool RedLightOn = false;
        bool RedMarkOn = false;
    };

    Use use_;
    SlowUpdateProc slowUpdateProc{[this] { SwapLights(); }, 0};
};

}  // namespace game
