#pragma once

#include <memory>

#include "engine/audio/waveform.h"
#include "engine/scene/asset.h"

namespace engine {

/// A ".wav" file.
class SoundClip : public FileAsset {
public:
    /// Seconds at pitch 1.
    float Length() const { return wave_->Seconds(); }

    /// Shared, so that what is playing outlasts a change of the clip.
    const std::shared_ptr<const Waveform>& Wave() const { return wave_; }
    void SetWave(Waveform wave) { wave_ = std::make_shared<Waveform>(std::move(wave)); }

    void Decode(std::string_view bytes) override;
    std::string Encode() const override;

    static void Describe(Description<SoundClip>& type);

private:
    std::shared_ptr<const Waveform> wave_ = std::make_shared<Waveform>();
};

}  // namespace engine
