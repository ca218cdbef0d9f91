/*
 * Chooses a level of detail from how much of a camera's screen height the group takes up.
 * LevelSeenBy compares ScreenHeightSeenBy, which measures WorldBounds, with each level's threshold
 * in turn. One switch, shared by all groups, turns the choice off.
 */
#include "engine/render/lod_group.h"

#include "engine/base/run_state.h"
#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Keeps a division by a distance or size of nothing finite.
constexpr float kLeast = 1e-6f;

struct LodState {
    bool InUse = true;
};

RunState<LodState> state;

}  // namespace

ENGINE_TYPE(LodGroup);

void LodLevel::Describe(Description<LodLevel>& type) {
    type.Field("ScreenRelativeTransitionHeight", &LodLevel::ScreenRelativeTransitionHeight)
        .Range(0, 1)
        .Field("Renderers", &LodLevel::Renderers);
}

void LodGroup::Describe(Description<LodGroup>& type) {
    type.Field("Levels", &LodGroup::Levels);
}

Bounds LodGroup::WorldBounds() const {
    // Stays empty until the first live renderer, so the world's origin is not drawn into the box.
    std::optional<Bounds> all;
    for (const LodLevel& level : Levels) {
        for (const Ref<Renderer>& renderer : level.Renderers) {
            if (!renderer) continue;
            const Bounds bounds = renderer->WorldBounds();
            all ? all->Include(bounds) : void(all = bounds);
        }
    }
    return all.value_or(Bounds{Host().Position(), {}});
}

float LodGroup::ScreenHeightSeenBy(const Camera& camera) const {
    const Bounds bounds = WorldBounds();
    const Vec3 size = bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    if (camera.Orthographic) return largest / std::max(2 * camera.OrthographicSize, kLeast);
    const float distance = Distance(camera.Host().Position(), bounds.Center);
    // A side of 2 m seen from 10 m at a 90 degree field of view takes 2 / (2 * 10 * 1) = 0.1 of
    // the height.
    return largest / std::max(2 * distance * Tan(ToRadians(camera.FieldOfView / 2)), kLeast);
}

int LodGroup::LevelSeenBy(const Camera& camera) const {
    if (!state->InUse) return 0;
    const float height = ScreenHeightSeenBy(camera);
    // Thresholds are expected to fall from level to level. With 0.5 and 0.1, a height of 0.3 gives
    // level 1, and 0.05 gives 2, which means none.
    int index = 0;
    while (index < ToInt(Levels.size()) && height < At(Levels, index).ScreenRelativeTransitionHeight) ++index;
    return index;
}

bool LodGroup::IsInUse() {
    return state->InUse;
}

void LodGroup::SetInUse(bool inUse) {
    state->InUse = inUse;
}

}  // namespace engine
