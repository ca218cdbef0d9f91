/*
 * Moves a player who enters the trigger onto open ground by a random walk. Each step shifts a
 * probe point sideways and casts a ray down from above it, and the walk ends early on the ground
 * layer. If no ray hits anything, the player stays put.
 */
#include "game/player/body/dont_go_trow_building.h"

#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/scene/layers.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/tags.h"

namespace game {
namespace {

constexpr std::string_view kGroundLayer = layer_names::kTerrain;
constexpr int kMaxTries = 131;
constexpr int kShortestHop = 5;  // metres
constexpr int kLongestHop = 9;
constexpr float kProbeHeight = 10;

/// Wanders at random until it is over the ground. Failing that, it gives the last surface that it was over.
std::optional<Vec3> FindLanding(Vec3 probe) {
    // Looked up once, before the walk, because hits carry a layer index and not a name.
    const int ground = engine::Layers::Index(kGroundLayer);
    std::optional<Vec3> landing;
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        const Vec3 direction = Quat::Euler(0, Random().Range(0.0f, 360.0f), 0) * Vec3::Forward();
        // Steps add up from the last probe, not from the player, so the walk can drift well away.
        // The heading is level, so the probe keeps the player's original height.
        probe += direction * static_cast<float>(Random().Range(kShortestHop, kLongestHop + 1));
        const auto hit = engine::Physics::CastRay(probe + Vec3::Up() * kProbeHeight, Vec3::Down());
        if (!hit) continue;
        landing = hit->Point;
        if (hit->Collider->Host().Layer() == ground) break;
    }
    return landing;
}

}  // namespace

ENGINE_TYPE(DontGoTrowBuilding);

void DontGoTrowBuilding::OnTriggerEnter(engine::Collider& other) {
    Object& player = other.Host();
    if (player.Tag() != tags::kPlayer) return;
    if (const auto landing = FindLanding(player.Position())) player.SetPosition(*landing + Vec3::Up());
}

}  // namespace game
