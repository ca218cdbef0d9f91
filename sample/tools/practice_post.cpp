#include "sample/tools/practice_post.h"

#include "engine/physics/colliders.h"
#include "game/weapons/areas/dps_meter.h"
#include "sample/kit/layers.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

constexpr Vec3 kPostSize{1, 2, 0.3f};  ///< a little more than a person's, in metres
constexpr float kWindowSeconds = 10;   ///< over which the damage is summed

}  // namespace

void AddPracticePost() {
    Object& post = Object::Create("PracticePost");
    post.SetPose(places::kPracticePost.Position, places::kPracticePost.Rotation());
    post.SetLayer(layers::kSimpleStatic);
    AddModel(post, SharedMesh("Tools/PracticePost", [](MeshBuilder& mesh) {
                 mesh.Paint(palette::kOrange).Box({0, kPostSize.y / 2, 0}, kPostSize);
                 // A bull's-eye on the side that faces the shooters.
                 mesh.Paint(palette::kWhite).Box({0, kPostSize.y * 0.7f, kPostSize.z / 2}, {0.4f, 0.4f, 0.02f});
             }));
    auto& box = post.Add<BoxCollider>();
    box.SetCenter({0, kPostSize.y / 2, 0});
    box.SetSize(kPostSize);
    post.Add<DPSMeter>().time = kWindowSeconds;
}

}  // namespace sample
