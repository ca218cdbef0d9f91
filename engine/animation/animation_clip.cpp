/*
 * Turns the keys of a clip into values at a moment, and checks a clip's content. Sampling finds a
 * position between two keys, reads both and blends them, by a rule that depends on the kind of
 * track. It does no checks of its own on the number of values, but relies on what CheckContent
 * demands: whole keys, at least one of them, and times in order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/reflect/description.h"

namespace engine {
namespace {

/// The index of the last key reached, plus the share of the way to the next.
float KeyPosition(const std::vector<float>& times, float seconds) {
    // With times 0, 1 and 3, second 2 gives next = 3 and reached = 1, and half of the way on makes
    // 1.5. Keys may share a time: upper_bound passes all of them, so the last one counts and the
    // gap to the next is never zero.
    const auto next = std::upper_bound(times.begin(), times.end(), seconds);
    if (next == times.begin()) return 0;
    const auto reached = static_cast<float>(next - times.begin() - 1);
    return next == times.end() ? reached : reached + InverseLerp(next[-1], *next, seconds);
}

Vec4 ReadKey(const float* numbers, int width) {
    if (width == 1) return {numbers[0]};
    return {numbers[0], numbers[1], numbers[2], width == 4 ? numbers[3] : 0};
}

void CheckTrack(const Track& track) {
    // KeyCount rounds down, so multiplying back reveals a broken key: 10 values of width 4 make 2
    // keys, and 8 is not 10. At least one key is required because Sample reads the first without
    // asking.
    const bool wholeKeys = track.KeyCount() > 0 && Count(track.Values) == track.KeyCount() * track.Width();
    if (!wholeKeys) throw Error("the track of '{}' needs {} values a key", track.Path, track.Width());
    if (!std::all_of(track.Values.begin(), track.Values.end(), [](float value) { return std::isfinite(value); })) {
        throw Error("the track of '{}' has a value that is not finite", track.Path);
    }
    if (track.Times.empty()) return;
    if (Count(track.Times) != track.KeyCount() || !std::is_sorted(track.Times.begin(), track.Times.end())) {
        throw Error("the track of '{}' needs one time a key, in ascending order", track.Path);
    }
}

}  // namespace

ENGINE_TYPE(AnimationClip);

int Track::Width() const {
    if (Kind == TrackKind::Rotation) return 4;
    return Kind == TrackKind::Position || Kind == TrackKind::Scale ? 3 : 1;
}

Vec4 Track::Sample(float fraction, float clipLength) const {
    const int width = Width();
    const int lastKey = KeyCount() - 1;
    // Without times the fraction is spread over the gaps: 5 keys have 4 gaps, so 0.375 gives
    // position 1.5, halfway from key 1 to key 2.
    const float position = Times.empty() ? fraction * lastKey : KeyPosition(Times, fraction * clipLength);
    // Keeps the read inside Values when the fraction lies outside 0 to 1.
    const int key = Clamp(ToInt(position), 0, lastKey);

    const float* numbers = Values.data() + key * width;
    const Vec4 from = ReadKey(numbers, width);
    // The last key has no successor to read, and an on/off track holds its value until the next
    // key instead of blending.
    if (key == lastKey || Kind == TrackKind::Active) return from;

    Vec4 to = ReadKey(numbers + width, width);
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    if (Kind == TrackKind::Rotation && Dot(from, to) < 0) to = -to;
    return LerpUnclamped(from, to, Eased ? SmoothStep(0, 1, position - key) : position - key);
}

void Track::Describe(Description<Track>& type) {
    type.Field("Path", &Track::Path)
        .Field("Kind", &Track::Kind)
        .Field("Field", &Track::Field)
        .Field("Times", &Track::Times)
        .Field("Values", &Track::Values)
        .Field("Eased", &Track::Eased);
}

void ClipEvent::Describe(Description<ClipEvent>& type) {
    type.Field("Time", &ClipEvent::Time).Field("Method", &ClipEvent::Method).Field("Constant", &ClipEvent::Constant);
}

void AnimationClip::Describe(Description<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::Length)
        .Field("Loops", &AnimationClip::Loops)
        .Field("RootVelocity", &AnimationClip::RootVelocity)
        .Field("RootTurn", &AnimationClip::RootTurn)
        .Field("Tracks", &AnimationClip::Tracks)
        .Field("Events", &AnimationClip::Events)
        .Check(&AnimationClip::CheckContent);
}

void AnimationClip::CheckContent() const {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(Length > 0) || !std::isfinite(Length)) throw Error("a clip's length must be above 0");
    for (const Track& track : Tracks) CheckTrack(track);

    // Starting at 0 also refuses negative times. Events at the same time are allowed, as is one
    // exactly at the clip's end.
    float earliest = 0;
    for (const ClipEvent& event : Events) {
        if (event.Time < earliest || event.Time > Length) {
            throw Error("the event '{}' is out of order or outside its clip", event.Method);
        }
        earliest = event.Time;
    }
}

}  // namespace engine
