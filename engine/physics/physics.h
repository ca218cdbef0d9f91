#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

class PhysicsSettings;

/// Where a cast met a collider.
struct RayHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< how far the ray, or the sphere's centre, had gone
    Ref<engine::Collider> Collider;
};

/// Questions to the simulated world, which see every write made so far.
///
/// All of them meet triggers. Casts skip a collider that they start inside, hit nothing with a zero direction, and
/// list their hits nearest first.
class Physics {
public:
    /// The layer that queries pass over unless their mask names it.
    static constexpr int kIgnoreRaysLayer = 2;
    static constexpr LayerMask kUsualLayers = ~LayerMask::Of({kIgnoreRaysLayer});

    static Vec3 Gravity();
    static void Apply(const PhysicsSettings& settings);

    static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length = kInfinity,
                                         LayerMask layers = kUsualLayers);
    static std::optional<RayHit> CastRay(const Ray& ray, float length = kInfinity, LayerMask layers = kUsualLayers) {
        return CastRay(ray.Origin, ray.Direction, length, layers);
    }
    static std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kUsualLayers) {
        return CastRay(from, to - from, Distance(from, to), layers);
    }
    static std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float length = kInfinity,
                                          LayerMask layers = kUsualLayers);
    static std::vector<RayHit> CastRayAll(const Ray& ray, float length = kInfinity, LayerMask layers = kUsualLayers) {
        return CastRayAll(ray.Origin, ray.Direction, length, layers);
    }
    /// Fills the buffer with as many of the nearest hits as fit, and gives the part that it filled.
    static std::span<RayHit> CastRayInto(std::span<RayHit> buffer, Vec3 origin, Vec3 direction,
                                         float length = kInfinity, LayerMask layers = kUsualLayers);

    static std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
                                            LayerMask layers = kUsualLayers);
    static std::vector<RayHit> CastSphereAll(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
                                             LayerMask layers = kUsualLayers);

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kUsualLayers);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                                 LayerMask layers = kUsualLayers);
    /// `from` and `to` are the centres of the two round ends.
    static std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = kUsualLayers);
};

}  // namespace engine
