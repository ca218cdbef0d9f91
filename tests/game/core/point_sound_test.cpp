/*
 * Plays sounds at points in the world and measures the mix, then checks the sample sounds' own
 * waveforms. The point sound manager takes speakers from the pool and follows the volume of
 * SoundManager, which a pause changes. Loopback audio lets the loudness be measured after frames
 * have run.
 */
#include "engine/audio/sound_source.h"
#include "engine/reflect/enum.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "sample/sounds/world_sounds.h"
#include "tests/support/engine_test.h"
#include "tests/support/hearing.h"

namespace {

using namespace game;

class PointSounds : public test::EngineTest {
protected:
    PointSounds() {
        engine::Audio::UseLoopback();
        sounds_.pointSound =
            sample::SharedTemplate("Speaker", [](Object& root) { root.Add<engine::SoundSource>().Spatial = true; });
        sounds_.AudioClips = {{.name = "beep", .clip = test::Beep(0.2f), .type = TypeOfSound::Klaxon}};
    }

    // Lets time pass before measuring, so that the sound has been mixed and its speaker is back in
    // the pool.
    float Hear(float distance) {
        sounds_.PlaySoundAtPoint({0, 0, distance}, TypeOfSound::Klaxon);
        RunSeconds(0.4f);
        return test::Loudness::Take().Both();
    }

    // Members are made in this order and before the constructor's body, which fills sounds_.
    PoolManager& pool_ = Make<PoolManager>();
    PointSoundManager& sounds_ = Make<PointSoundManager>();
};

TEST_F(PointSounds, AreInTheMixLouderWhenNearAndSilentWhilePaused) {
    const float near = Hear(3);
    EXPECT_GT(near, 0.05f);
    EXPECT_LT(Hear(40), near / 4);
    EXPECT_EQ(pool_.ItemInUseCount(), 0);

    GameplayUtils::PauseGame();
    EXPECT_LT(Hear(3), 1e-4f);
}

TEST_F(PointSounds, FollowTheSliderFromZeroAndAcrossAPause) {
    SoundManager::Instance()->SetSoundValue(0);
    // A volume worked out by scaling the previous one would be stuck at 0 here, and again after
    // the pause.
    SoundManager::Instance()->SetSoundValue(0.5f);
    GameplayUtils::PauseGame();
    GameplayUtils::ResumeGame();
    EXPECT_EQ(sounds_.currentVolume, 0.5f);
}

TEST_F(PointSounds, AnUnknownKindOrNameIsAContentGapAndNoKindIsSilence) {
    sounds_.PlaySoundAtPoint({}, TypeOfSound::Mech);
    sounds_.PlaySoundAtPoint({}, "boop");
    // None leaves no gap in the record, unlike the two before it, and none of the three calls
    // keeps a speaker in use.
    sounds_.PlaySoundAtPoint({}, TypeOfSound::None);
    EXPECT_THAT(Gaps(), testing::ElementsAre(testing::HasSubstr("sound 'Mech'"), testing::HasSubstr("sound 'boop'")));
    EXPECT_EQ(pool_.ItemInUseCount(), 0);
}

using SampleSounds = test::EngineTest;

TEST_F(SampleSounds, AreAudibleAndNeitherClipNorClick) {
    for (const auto sound : engine::EnumValues<sample::Sound>()) {
        for (const auto& clip : sample::TakesOf(sound)) {
            const std::vector<int16_t>& samples = clip->Wave()->Samples;
            // The largest sample and the largest step between neighbours; the step then serves as
            // the limit for the jump from the last sample to the first.
            int peak = 0, steepest = 0;
            for (size_t i = 1; i < samples.size(); ++i) {
                peak = std::max(peak, std::abs(samples[i]));
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            // Samples are 16 bit and end at 32767, so a peak below 30000 leaves some headroom,
            // while 4000 is the least that counts as audible.
            EXPECT_THAT(peak, testing::AllOf(testing::Gt(4000), testing::Lt(30000))) << clip->Name();
            // From its end to its start is the seam of a loop, and for any other sound silence on both sides.
            EXPECT_LE(std::abs(samples.back() - samples.front()), steepest) << clip->Name();
        }
    }
}

}  // namespace
