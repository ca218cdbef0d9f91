/*
 * Keeps the run's one mixer and feeds its sound device in the Sound phase. A source joins the
 * playing list through Enlist; MixFrame then drops the sources that have finished, lets the others
 * append their voices, scales these by the listener volume and hands the loudest to the device.
 * Sources advance on the null device too, so playback keeps its time without speakers.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr std::size_t kMostVoices = 48;

struct Mixer {
    std::unique_ptr<SoundDevice> device = std::make_unique<SoundDevice>();
    std::vector<Ref<SoundSource>> playing;
    std::vector<Voice> voices;
    std::uint64_t lastVoiceId = 0;
    float listenerVolume = 1;
};

RunState<Mixer> mixer;

Ear CurrentEar() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Ear{camera->Host().Position(), camera->Host().Rotation()} : Ear{};
}

// Inaudible voices go first, so that they take none of the 48 places. The sort is stable, so among
// equally loud voices at the limit the ones listed first stay.
void KeepLoudest(std::vector<Voice>& voices) {
    std::erase_if(voices, [](const Voice& voice) { return voice.Gain <= 0; });
    if (voices.size() <= kMostVoices) return;
    std::ranges::stable_sort(voices, std::greater{}, &Voice::Gain);
    voices.resize(kMostVoices);
}

void MixFrame() {
    std::vector<Voice>& voices = mixer->voices;
    voices.clear();
    std::erase_if(mixer->playing, [](Ref<SoundSource> source) { return !source || !source->IsPlaying(); });
    // While the app is paused its sources wait in silence.
    if (!Runtime::IsPaused() && !mixer->playing.empty()) {
        const Ear ear = CurrentEar();
        for (const Ref<SoundSource>& source : mixer->playing) source->Advance(Time::RealDelta(), ear, voices);
    }
    for (Voice& voice : voices) voice.Gain *= mixer->listenerVolume;
    KeepLoudest(voices);
    // Called even with no voices: the device ends whatever is missing from the list, and the
    // loopback device still has to render the time that passed.
    mixer->device->Play(voices, Time::RealDelta());
}

const FrameTask kMix(Phase::Sound, MixFrame);
const FrameTask kFallSilent(Phase::AppPause, [] { mixer->device->Play({}, 0); });

}  // namespace

void Audio::UseSpeakers() {
    if (auto speakers = SoundDevice::OpenSpeakers()) {
        mixer->device = std::move(speakers);
    } else {
        Log::Warning("there is no sound device, so the game runs silent");
    }
}

void Audio::UseLoopback() {
    auto loopback = SoundDevice::OpenLoopback(kLoopbackRate);
    if (!loopback) throw Error("cannot open the loopback sound device");
    mixer->device = std::move(loopback);
}

std::vector<float> Audio::TakeMix() {
    return mixer->device->TakeMix();
}

float Audio::ListenerVolume() {
    return mixer->listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    mixer->listenerVolume = Clamp01(volume);
}

// A source that is already listed gets a new id but no second entry, which would advance it twice
// a frame. The first id is 1.
std::uint64_t Audio::Enlist(SoundSource& source) {
    AddUnique(mixer->playing, source);
    return ++mixer->lastVoiceId;
}

}  // namespace engine
