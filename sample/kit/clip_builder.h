#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "sample/prelude.h"

namespace sample {

/// Keys a clip for doors, panels and other rigid things. Keys are (seconds, value), and ease from one to the next:
///
///     ClipBuilder(clip, 0.3f).Field("", "Alpha", {{0, 0}, {0.3f, 1}}).Rotation("Door", {{0, {}}, {0.3f, {0, 60, 0}}});
class ClipBuilder {
public:
    template <class Value>
    using Keys = std::vector<std::pair<float, Value>>;

    ClipBuilder(AnimationClip& clip, float length);

    ClipBuilder& Looping();
    ClipBuilder& Position(std::string path, const Keys<Vec3>& keys);
    /// Euler degrees; neighbouring keys must be less than half a turn apart.
    ClipBuilder& Rotation(std::string path, const Keys<Vec3>& keys);
    ClipBuilder& Scale(std::string path, const Keys<Vec3>& keys);
    ClipBuilder& Active(std::string path, const Keys<bool>& keys);
    ClipBuilder& Field(std::string path, std::string field, const Keys<float>& keys);
    ClipBuilder& Event(float time, std::string method);

private:
    template <class Value>
    ClipBuilder& AddTrack(Track track, const Keys<Value>& keys);

    AnimationClip& clip_;
};

}  // namespace sample
