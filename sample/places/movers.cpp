/*
 * Sets up a searchlight, a radar and the sky's rotation under one Movers object. The two turning
 * things are made alike: an object at a fixed place gets a mover from Spin, and its meshes and
 * children hang on it, so they turn along. The turning itself is left to the added components.
 */
#include "sample/places/movers.h"

#include "engine/render/light.h"
#include "game/world/movers/skybox_rotate.h"
#include "game/world/movers/transform_mover.h"
#include "sample/city/places.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

using namespace palette;

constexpr Vec3 kClubRoof{355, places::kPavement + 6, 100};
constexpr Vec3 kTowerTop{places::kRunway.Position + Vec3{-45, 18.5f, -32}};
// One round takes 360 / 45 = 8 seconds, against 4 for the radar.
constexpr float kSearchlightTurn = 45;  ///< degrees a second
constexpr float kRadarTurn = 90;

void AddSearchlight(Object& parent) {
    Object& head = parent.CreateChild("Searchlight", kClubRoof);
    Spin(head, kSearchlightTurn);
    AddModel(head, SharedMesh("Places/Searchlight", [](MeshBuilder& mesh) {
                 mesh.Paint(kGunmetal)
                     .Box({0, 0.3f, 0}, {0.8f, 0.6f, 0.8f})
                     .Paint(kLamplight)
                     .Box({0, 0.5f, 0.5f}, {0.6f, 0.4f, 0.3f});
             }));
    AddModel(head.CreateChild("Beam", {0, 0.5f, 0.6f}),
             SharedMesh("Places/SearchlightBeam",
                        [](MeshBuilder& mesh) {
                            // The box is 12 long and centred 6 ahead, so it starts at the child's
                            // origin, 0.6 in front of the head and just inside the lens, whose
                            // face is at 0.65.
                            mesh.Paint(kLamplight.WithAlpha(0.25f)).Box({0, 0, 6}, {0.6f, 0.6f, 12});
                        }),
             materials::Glow())
        .Shadow = ShadowCasting::None;
    auto& lamp = head.CreateChild("Lamp", {0, 0.5f, 3}).Add<Light>();
    lamp.Color = kLamplight;
    lamp.Range = 10;
}

void AddRadar(Object& parent) {
    Object& radar = parent.CreateChild("Radar", kTowerTop);
    Spin(radar, kRadarTurn);
    AddModel(radar, SharedMesh("Places/Radar", [](MeshBuilder& mesh) {
                 mesh.Paint(kSteel)
                     .Box({0, 0.4f, 0}, {0.2f, 0.8f, 0.2f})
                     .Paint(kWhite)
                     .Box({0, 0.9f, 0}, {3.2f, 0.5f, 0.15f});
             }));
}

}  // namespace

// The mover sits on the very object it turns, and is returned so that the caller can adjust it.
// Each call adds another.
TransformMover& Spin(Object& object, float degreesPerSecond) {
    auto& mover = object.Add<TransformMover>();
    mover.Target = object;
    mover.Rotation = {0, degreesPerSecond, 0};
    return mover;
}

void AddWorldMovers(Object& world) {
    Object& movers = world.CreateChild("Movers");
    movers.Add<SkyboxRotate>();
    AddSearchlight(movers);
    AddRadar(movers);
}

}  // namespace sample
