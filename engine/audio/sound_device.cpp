/*
 * Plays voices through OpenAL, on the speakers or into a loopback buffer. Play matches the new
 * voices by id with the OpenAL sources it kept from the last call: a known id is retuned, a new
 * one started and a missing one deleted. The open functions pass a device and its context to the
 * object they return, whose destructor releases both.
 */
#include "engine/audio/sound_device.h"

#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/quiet_standard_error.h"

namespace engine {
namespace {

/// Mirrors the engine's voices onto OpenAL sources. Distance is already in their gain, so OpenAL only pans and mixes.
class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and a context
    // must not be current when it is destroyed. The device can close only after its context is
    // gone.
    ~OpenAlDevice() override {
        for (const auto& [id, source] : sources_) alDeleteSources(1, &source);
        for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Play(std::span<const Voice> voices, float) override {
        // Counts every old source as ended until its id turns up again. With old ids 1 and 2 and
        // new voices 2 and 3, source 2 is kept, 3 is started and 1 is deleted.
        std::map<std::uint64_t, ALuint> ended = std::exchange(sources_, {});
        for (const Voice& voice : voices) {
            if (const auto known = ended.extract(voice.Id)) {
                Tune(sources_[voice.Id] = known.mapped(), voice);
            } else {
                Start(voice);
            }
        }
        for (const auto& [id, source] : ended) alDeleteSources(1, &source);
    }

protected:
    ALCdevice* Device() const { return device_; }

private:
    struct Buffer {
        std::shared_ptr<const Waveform> wave;
        ALuint name = 0;
    };

    void Start(const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        // OpenAL may have no source left to give. The voice is then skipped, and as its id is not
        // recorded, the next Play tries again from the position reached by then.
        if (source == 0) return;
        sources_[voice.Id] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Wave)));
        // Positions count from the listener, so the listener itself is never moved or turned, and
        // a zero direction lies right on it.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.Position));
        Tune(source, voice);
        alSourcePlay(source);
    }

    // Sets what may change while a voice sounds. The position in the wave is not part of it:
    // OpenAL counts on by itself after the start, so a jump is heard only under a new voice id.
    static void Tune(ALuint source, const Voice& voice) {
        alSourcef(source, AL_GAIN, voice.Gain);
        alSourcef(source, AL_PITCH, voice.Pitch);
        alSourcei(source, AL_LOOPING, voice.Loop);
        // OpenAL's listener looks along -z.
        alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
    }

    // Finds a wave by its address, not its samples. The list shares ownership, so no other wave
    // can turn up at that address while the buffer exists.
    ALuint BufferOf(const std::shared_ptr<const Waveform>& wave) {
        const auto known = std::ranges::find(buffers_, wave, &Buffer::wave);
        if (known != buffers_.end()) return known->name;
        Buffer& buffer = buffers_.emplace_back(Buffer{wave});
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, wave->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->Samples.data(),
                     static_cast<ALsizei>(std::span(wave->Samples).size_bytes()), wave->Rate);
        return buffer.name;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::uint64_t, ALuint> sources_;
    std::vector<Buffer> buffers_;
};

class LoopbackDevice : public OpenAlDevice {
public:
    LoopbackDevice(ALCdevice* device, ALCcontext* context, int rate) : OpenAlDevice(device, context), rate_(rate) {}

    // Renders the elapsed time with the previous voices before the new ones take over. At a rate
    // of 44100, 0.02 seconds make 882 frames, or 1764 floats.
    void Play(std::span<const Voice> voices, float elapsedSeconds) override {
        const auto frames = static_cast<ALCsizei>(std::lround(elapsedSeconds * rate_));
        const std::size_t start = mix_.size();
        mix_.resize(start + 2 * frames);
        // With no frames to render, mix_ has no element at start to point to.
        if (frames > 0) alcRenderSamplesSOFT(Device(), &mix_[start], frames);
        OpenAlDevice::Play(voices, elapsedSeconds);
    }

    std::vector<float> TakeMix() override { return std::exchange(mix_, {}); }

private:
    int rate_;
    std::vector<float> mix_;
};

/// Closes the device when it gives no context.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes) {
    // Passing null through lets the callers test the context alone.
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) alcCloseDevice(device);
    return context;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    const QuietStandardError quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = CreateContext(device, nullptr);
    return context ? std::make_unique<OpenAlDevice>(device, context) : nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    // Pairs of a key and a value, closed by a zero. Stereo floats must match mix_, which gets two
    // floats for each frame.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = CreateContext(device, format);
    return context ? std::make_unique<LoopbackDevice>(device, context, rate) : nullptr;
}

}  // namespace engine
