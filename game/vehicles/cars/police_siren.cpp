/*
 * Runs a police car's siren, flashing lights and blinking marks while a dummy driver is aboard.
 * Init sets the clip and, after a short delay, InitDummyDriver looks for the driver; without one
 * the car stays quiet. The driver's exit event leads to DeInit, which also serves as the starting
 * state in OnCreate. The lights swap on the step timer, the marks on counted frames.
 */
#include "game/vehicles/cars/police_siren.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/vehicles/ai/dummy_driver.h"

namespace game {
namespace {

constexpr float kDriverDelay = 0.2f;  ///< seconds; the driver is seated after the car has left the pool
constexpr int kChangeMarkerWaitingFrame = 15;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_TYPE(PoliceSiren);

void PoliceSiren::Describe(Description<PoliceSiren>& type) {
    type.Field("BlueLight", &PoliceSiren::BlueLight)
        .Field("RedLight", &PoliceSiren::RedLight)
        .Field("BlueMark", &PoliceSiren::BlueMark)
        .Field("RedMark", &PoliceSiren::RedMark)
        .Field("ChangeLightTime", &PoliceSiren::ChangeLightTime)
        .Field("SirenAudioSource", &PoliceSiren::SirenAudioSource)
        .Field("SirenSound", &PoliceSiren::SirenSound);
}

void PoliceSiren::OnCreate() {
    // The timer is built with a period of 0, so it needs its real one before the first step.
    slowUpdateProc.SetUpdateTime(ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    use_ = {};
    if (SirenSound) SirenAudioSource->SetClip(SirenSound);
    CallAfter(kDriverDelay, &PoliceSiren::InitDummyDriver);
}

void PoliceSiren::InitDummyDriver() {
    use_.Driver = Host().FindInChildren<DummyDriver>();
    if (!use_.Driver) return;
    use_.Driver->DummyExitEvent.AddDuring(use_.Listening, this, &PoliceSiren::DeInit);
    SirenAudioSource->Play();
    StartRoutine(BlinkMarks());
    use_.Working = true;
}

void PoliceSiren::DeInit() {
    use_ = {};
    // A car given up within the driver delay would otherwise still start its siren, and the
    // endless BlinkMarks has no other end.
    CancelCalls();
    StopRoutines();
    SirenAudioSource->SetClip(nullptr);
    for (const Ref<Object>& part : {BlueLight, RedLight, BlueMark, RedMark}) Show(part, false);
}

void PoliceSiren::OnStep() {
    if (use_.Working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::SwapLights() {
    // The flag starts false, so the first swap shows red.
    use_.RedLightOn = !use_.RedLightOn;
    Show(RedLight, use_.RedLightOn);
    Show(BlueLight, !use_.RedLightOn);
}

Routine PoliceSiren::BlinkMarks() {
    // The count runs from 0 to 14 and the marks swap at 0: at the first frame's end, then every 15
    // frames.
    for (int frame = 0;; frame = (frame + 1) % kChangeMarkerWaitingFrame) {
        co_await engine::FrameEnd();
        if (frame != 0) continue;
        use_.RedMarkOn = !use_.RedMarkOn;
        Show(RedMark, use_.RedMarkOn);
        Show(BlueMark, !use_.RedMarkOn);
    }
}

}  // namespace game
