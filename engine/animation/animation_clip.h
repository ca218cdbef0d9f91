#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/reflect/argument.h"
#include "engine/scene/asset.h"

namespace engine {

/// What a track drives on its object. Positions, rotations and scales are local.
enum class TrackKind {
    Position,
    Rotation,
    Scale,
    Active,  ///< on from a key of 1 to the next key of 0
    Field,   ///< a described float of one of its components
};

/// The keys of one property of one object.
struct Track {
    std::string Path;  ///< empty for the animator's own object
    TrackKind Kind = TrackKind::Rotation;
    std::string Field;          ///< such as "Alpha" or "Color.a", of the first component that has it
    std::vector<float> Times;   ///< seconds, ascending; without them the keys spread evenly over the clip
    std::vector<float> Values;  ///< Width() numbers a key; rotations are quaternions
    bool Eased = false;         ///< slows into and out of every key

    int Width() const;
    int KeyCount() const { return static_cast<int>(Values.size()) / Width(); }
    /// The value at a fraction of a clip of that length. A rotation comes back not quite of unit length.
    Vec4 Sample(float fraction, float clipLength) const;

    static void Describe(Description<Track>& type);
};

/// A call of a described method on the components of the animator's object, made each time the clip passes it.
struct ClipEvent {
    float Time = 0;  ///< seconds
    std::string Method;
    Argument Constant;

    static void Describe(Description<ClipEvent>& type);
};

/// Implemented by a component that must react when a clip has written one of its fields.
class KeyedFieldHandler {
public:
    virtual void OnFieldKeyed() = 0;

protected:
    ~KeyedFieldHandler() = default;
};

/// A stretch of keyed motion.
class AnimationClip : public Asset {
public:
    float Length = 1;  ///< seconds
    bool Loops = false;
    Vec3 RootVelocity;   ///< metres a second, in the animated object's own space
    float RootTurn = 0;  ///< degrees a second, positive to the right
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;  ///< earliest first

    static void Describe(Description<AnimationClip>& type);

private:
    void CheckContent() const;
};

}  // namespace engine
