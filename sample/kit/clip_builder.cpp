/*
 * Writes keyframe tracks into a clip that the caller owns. The typed methods only choose a track
 * kind and pass their keys to AddTrack, which flattens them into parallel lists of times and
 * floats; events and looping go straight to the clip.
 */
#include "sample/kit/clip_builder.h"

namespace sample {
namespace {

void Append(Track& track, float value) {
    track.Values.push_back(value);
}

// Values is one flat list, so a key's width depends on the track's kind: four floats for a
// rotation, three for a position or scale, one for a float or bool.
void Append(Track& track, Vec3 value) {
    if (track.Kind == TrackKind::Rotation) {
        const auto [x, y, z, w] = Quat::Euler(value);
        track.Values.insert(track.Values.end(), {x, y, z, w});
    } else {
        track.Values.insert(track.Values.end(), {value.x, value.y, value.z});
    }
}

}  // namespace

ClipBuilder::ClipBuilder(AnimationClip& clip, float length) : clip_(clip) {
    clip_.Length = length;
}

template <class Value>
ClipBuilder& ClipBuilder::AddTrack(Track track, const Keys<Value>& keys) {
    track.Eased = true;
    // Keys are stored in the order given, without sorting.
    for (const auto& [time, value] : keys) {
        track.Times.push_back(time);
        Append(track, value);
    }
    clip_.Tracks.push_back(std::move(track));
    return *this;
}

ClipBuilder& ClipBuilder::Looping() {
    clip_.Loops = true;
    return *this;
}

ClipBuilder& ClipBuilder::Position(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({std::move(path), TrackKind::Position}, keys);
}

ClipBuilder& ClipBuilder::Rotation(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({std::move(path), TrackKind::Rotation}, keys);
}

ClipBuilder& ClipBuilder::Scale(std::string path, const Keys<Vec3>& keys) {
    return AddTrack({std::move(path), TrackKind::Scale}, keys);
}

ClipBuilder& ClipBuilder::Active(std::string path, const Keys<bool>& keys) {
    // Each bool lands in the float overload of Append, so true is stored as 1 and false as 0.
    return AddTrack({std::move(path), TrackKind::Active}, keys);
}

ClipBuilder& ClipBuilder::Field(std::string path, std::string field, const Keys<float>& keys) {
    return AddTrack({std::move(path), TrackKind::Field, std::move(field)}, keys);
}

ClipBuilder& ClipBuilder::Event(float time, std::string method) {
    clip_.Events.push_back({time, std::move(method)});
    return *this;
}

}  // namespace sample
