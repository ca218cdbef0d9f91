/*
 * Samples a motion into the tracks of an animation clip. Through makes a motion out of key poses
 * by blending them number by number, and PoseClip solves it at evenly spaced phases and writes one
 * track for each posed bone, plus one for the place of the hips. Values are rounded before the
 * tracks are simplified, so that a bone which barely stirs shrinks to a single key.
 */
#include "sample/characters/clips/pose_clip.h"

#include <bit>

namespace sample {
namespace {

constexpr float kSamplesPerSecond = 24;
constexpr int kFewestSamples = 16;
constexpr int kMostSamples = 40;

/// A pose holds nothing but floats, and each of them is interpolated alone.
using PoseNumbers = std::array<float, sizeof(Pose) / sizeof(float)>;

/// The slope of each number at a key: the harmonic mean of the slopes around it, and 0 where the number turns round.
PoseNumbers SlopesAt(const std::vector<KeyPose>& keys, size_t index) {
    // The first and the last key keep slope 0, so a motion eases out of one and into the other.
    PoseNumbers slopes{};
    if (index == 0 || index + 1 == keys.size()) return slopes;
    const auto before = std::bit_cast<PoseNumbers>(keys[index - 1].Pose);
    const auto here = std::bit_cast<PoseNumbers>(keys[index].Pose);
    const auto after = std::bit_cast<PoseNumbers>(keys[index + 1].Pose);
    for (size_t number = 0; number < slopes.size(); ++number) {
        const float in = (here[number] - before[number]) / (keys[index].At - keys[index - 1].At);
        const float out = (after[number] - here[number]) / (keys[index + 1].At - keys[index].At);
        // Slopes of 2 and 6 give 24 / 8 = 3. The test also keeps the sum off zero. Two keys at the
        // same At would divide by zero above, so keys must rise strictly.
        if (in * out > 0) slopes[number] = 2 * in * out / (in + out);
    }
    return slopes;
}

Pose Between(const std::vector<KeyPose>& keys, size_t index, float at) {
    const float span = keys[index + 1].At - keys[index].At;
    const float t = InverseLerp(keys[index].At, keys[index + 1].At, at);
    const auto from = std::bit_cast<PoseNumbers>(keys[index].Pose),
               to = std::bit_cast<PoseNumbers>(keys[index + 1].Pose);
    const PoseNumbers leaving = SlopesAt(keys, index), arriving = SlopesAt(keys, index + 1);

    PoseNumbers blended;
    for (size_t number = 0; number < blended.size(); ++number) {
        // A cubic Hermite curve: the smooth step is its part without slopes. Slopes are per clip,
        // so `span` brings them to this stretch. At t 0 and 1 the second term vanishes and the
        // keys are met exactly.
        blended[number] = SmoothStep(from[number], to[number], t) +
                          span * t * (1 - t) * (leaving[number] * (1 - t) - arriving[number] * t);
    }
    return std::bit_cast<Pose>(blended);
}

// Adding 0 turns a minus zero into a plain one.
void AddKey(Track& track, std::initializer_list<float> numbers) {
    // Thousandths are finer than the eye, and keep the files short.
    for (const float number : numbers) track.Values.push_back(Round(number * 1000) / 1000 + 0.0f);
}

/// Leaves one key of a track that never changes.
void Simplify(Track& track) {
    std::vector<float>& values = track.Values;
    // Compares the numbers with those one key earlier, which all match just when the track is
    // constant. The track needs at least one key.
    if (std::equal(values.begin() + track.Width(), values.end(), values.begin())) values.resize(track.Width());
}

// Figure gives these four no rotation of their own, so their tracks would say nothing. A bone that
// it starts to turn must leave this list.
bool IsPosed(Bone bone) {
    return bone != Bone::ShoulderL && bone != Bone::ShoulderR && bone != Bone::ToeL && bone != Bone::ToeR;
}

std::vector<Track> SampleTracks(const Motion& motion, int samples) {
    std::vector<SolvedPose> poses;
    // Both ends are sampled, so 16 samples make 17 keys.
    for (int sample = 0; sample <= samples; ++sample) poses.push_back(Solve(motion(1.0f * sample / samples)));

    std::vector<Track> tracks{{PathOf(Bone::Hips), TrackKind::Position}};
    for (const SolvedPose& pose : poses) AddKey(tracks.back(), {pose.Hips.x, pose.Hips.y, pose.Hips.z});
    for (int bone = 0; bone < kBoneCount; ++bone) {
        if (!IsPosed(Bone{bone})) continue;
        tracks.push_back({PathOf(Bone{bone}), TrackKind::Rotation});
        for (const SolvedPose& pose : poses) {
            const auto [x, y, z, w] = pose.Rotations[bone];
            AddKey(tracks.back(), {x, y, z, w});
        }
    }
    for (Track& track : tracks) Simplify(track);
    return tracks;
}

}  // namespace

Motion Through(std::vector<KeyPose> keys) {
    return [keys = std::move(keys)](float at) {
        // Finds the stretch round `at` and stops at the last pair, as Between reads the key after
        // `index`. With keys at 0, 0.25 and 0.45, a phase of 0.3 gives index 1. A lone key has no
        // pair and is returned as it is; an empty list is not allowed.
        size_t index = 0;
        while (index + 2 < keys.size() && keys[index + 1].At < at) ++index;
        return keys.size() == 1 ? keys.front().Pose : Between(keys, index, at);
    };
}

Motion Mirrored(Motion motion) {
    return [motion = std::move(motion)](float at) { return motion(at).Mirrored(); };
}

// The name alone picks the clip, so each motion or set of events needs its own. A clip of 0.5 s
// would get 12 samples and is raised to 16; one of 2.4 s would get 58 and is cut to 40.
AnimationClip& PoseClip(const std::string& name, const ClipTiming& timing, const Motion& motion) {
    return SharedAsset<AnimationClip>("Animation/Humanoid/" + name, [&](AnimationClip& clip) {
        clip.Length = timing.Seconds;
        clip.Loops = timing.Loops;
        clip.RootVelocity = timing.RootVelocity;
        clip.Events = timing.Events;
        clip.Tracks =
            SampleTracks(motion, Clamp(RoundToInt(timing.Seconds * kSamplesPerSecond), kFewestSamples, kMostSamples));
    });
}

// A lift of 20 ripples by 5: the upper half swings between 15 and 25, the lower between -5 and 15,
// a quarter of a beat behind. Whole beats make the ends of a loop meet.
Vec2 Flutter(float lift, float phase, int beats) {
    const float ripple = std::min(lift / 4, 6.0f);
    return {lift + ripple * Wave(phase * beats), lift / 4 + 2 * ripple * Wave(phase * beats - 0.25f)};
}

}  // namespace sample
