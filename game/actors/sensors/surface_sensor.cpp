/*
 * Extends the water check with a downward ray that sorts its hits into water and ground by layer.
 * The flags describe the latest check, while the heights keep their last known values when nothing
 * is hit.
 */
#include "game/actors/sensors/surface_sensor.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

// Caps the hits one ray can report; the buffer lives on the stack, sized by this.
constexpr size_t kMostHits = 10;

}  // namespace

ENGINE_TYPE(SurfaceSensor);

void SurfaceSensor::Describe(Description<SurfaceSensor>& type) {
    type.Extends<WaterSensor>()
        .Field("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask)
        .Field("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset)
        .Field("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght);
}

void SurfaceSensor::CheckSurface() {
    // Must come first: it sets InWater, which the loop below reads.
    WaterSensor::CheckSurface();
    SurfaceStatePack& state = currSurfaceStatePack;
    state.AboveGround = state.AboveWater = false;

    // Hits come nearest first, so the first of each kind is the highest.
    std::array<engine::RayHit, kMostHits> buffer;
    for (const engine::RayHit& hit : engine::Physics::CastRayInto(buffer, Host().Position() + TransformPositionOffset,
                                                                  Vec3::Down(), CheckingRayLenght, SurfaceLayerMask)) {
        if (!IsWater(*hit.Collider)) {
            // The exchange returns the old flag, so only the first ground hit writes the height.
            if (!std::exchange(state.AboveGround, true)) groundHeight = hit.Point.y;
        } else if (!state.InWater) {
            // Reached only outside water; inside, the height taken on entering the trigger stands.
            if (!std::exchange(state.AboveWater, true)) waterHeight = hit.Point.y;
        }
    }
}

}  // namespace game
