/*
 * Sets up daylight, a camera and a Spawner that is given one crate template and the number of
 * copies.
 */
#include "sample/tools/stress_scene.h"

#include "engine/render/camera.h"
#include "game/tools/cheats/spawner.h"
#include "sample/city/daylight.h"
#include "sample/kit/models.h"
#include "sample/prelude.h"

namespace sample {
namespace {

constexpr int kCopies = 200;
constexpr Vec3 kCameraPlace{0, 2.5f, -5};

}  // namespace

void BuildStressScene() {
    Object& root = Object::Create("Stress");
    AddDaylight(root);
    // The negated place is the direction from the camera back to the origin, so the view is
    // centred there and tilts down from a height of 2.5.
    Object& eye = root.CreateChild("Camera", kCameraPlace, Quat::LookRotation(-kCameraPlace));
    eye.Add<Camera>().Clear = ClearMode::SolidColor;

    Object& crate = SharedTemplate("Tools/StressCrate", [](Object& template_) {
        AddModel(template_, SharedMesh("Tools/StressCrate", [](MeshBuilder& mesh) {
                     mesh.Paint(palette::kBrown).Box({}, {1, 1, 1});
                 }));
    });
    auto& spawner = root.Add<Spawner>();
    spawner.count = kCopies;
    spawner.m_Prefab = crate;
}

}  // namespace sample
