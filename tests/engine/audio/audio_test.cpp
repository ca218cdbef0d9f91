/*
 * Checks sound data, playback and the mix without needing a sound device. Playback is judged by
 * the source's position, and loudness by taking the mix from a loopback, which has to be switched
 * on before Listen is used.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/error.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/hearing.h"

namespace {

using namespace engine;
using test::Beep;
using test::Loudness;

class AudioTest : public test::EngineTest {
protected:
    // Lets a change settle, throws away what was mixed until then, and measures only the next 0.1
    // s.
    Loudness Listen() {
        RunSeconds(0.1f);
        Audio::TakeMix();
        RunSeconds(0.1f);
        return Loudness::Take();
    }

    SoundSource& source_ = Make<SoundSource>();
};

TEST(Wav, SurvivesARoundTripAndRefusesEveryCutOfItself) {
    const Waveform wave{22050, 2, {1, -2, 300, -32768}};
    const std::string file = wave.ToWav();
    EXPECT_EQ(Waveform::FromWav(file), wave);
    // Every shorter length is tried, so cuts within the header and within the samples must both be
    // refused.
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(Waveform::FromWav(file.substr(0, length)), InputError) << length;
    }
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWithoutADevice) {
    Time::SetScale(0);
    source_.SetClip(Beep(2));
    source_.Pitch = 2;
    source_.SetPosition(0.5f);
    source_.Play();
    // At double pitch, half a second covers 1 s of the clip, from 0.5 to 1.5. Another 0.3 s would
    // pass its end at 2.
    RunSeconds(0.5f);
    EXPECT_NEAR(source_.Position(), 1.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FALSE(source_.IsPlaying());

    source_.Loop = true;
    source_.Play();
    RunSeconds(3);
    EXPECT_TRUE(source_.IsPlaying());
    // Setting a clip stops playback, even when it is the same one.
    source_.SetClip(source_.Clip());
    EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    Audio::UseLoopback();
    source_.SetClip(Beep(1));
    source_.Loop = source_.Spatial = true;
    source_.Play();

    source_.Host().SetPosition({5, 0, 0});
    const Loudness near = Listen();
    EXPECT_GT(near.Right, 2 * near.Left);
    source_.Host().SetPosition({40, 0, 0});
    // Loudness falls with the inverse of distance: 5 / 40 = 0.125.
    EXPECT_NEAR(Listen().Both() / near.Both(), 0.125f, 0.02f);
    source_.Host().SetPosition({source_.FarDistance, 0, 0});
    EXPECT_LT(Listen().Both(), 1e-4f);
}

TEST_F(AudioTest, TheListenerVolumeAndTheAppsPauseSilenceTheMix) {
    Audio::UseLoopback();
    source_.PlayOnce(Beep(2));
    Audio::SetListenerVolume(0);
    EXPECT_LT(Listen().Both(), 1e-4f);
    Audio::SetListenerVolume(1);
    Runtime::Pause();
    EXPECT_LT(Listen().Both(), 1e-4f);
    Runtime::Resume();
    EXPECT_GT(Listen().Both(), 0.1f);
}

}  // namespace
