#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class Camera;
class Renderer;

/// The renderers of one level of detail, and the least share of the screen's height at which they still show.
struct LodLevel {
    float ScreenRelativeTransitionHeight = 0;
    std::vector<Ref<Renderer>> Renderers;

    static void Describe(Description<LodLevel>& type);
};

/// Versions of one thing, finest first, of which a camera draws the one that suits the thing's size on its screen, or
/// none once it is smaller than the last level's height. A renderer of the group draws only at its level.
class LodGroup : public Component {
public:
    std::vector<LodLevel> Levels;

    /// What the renderers of all levels cover.
    Bounds WorldBounds() const;
    /// The share of the camera's screen height that the group's largest side takes.
    float ScreenHeightSeenBy(const Camera& camera) const;
    /// The index of the level that the camera draws; Levels' size when it draws none. Without levels of detail in
    /// use, always the finest.
    int LevelSeenBy(const Camera& camera) const;

    /// Whether groups choose a level; without them every group draws its finest, as a benchmark compares.
    static bool IsInUse();
    static void SetInUse(bool inUse);

    static void Describe(Description<LodGroup>& type);

private:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    LiveList<LodGroup>::Entry entry_;
};

}  // namespace engine
