/*
 * Keeps a capped list of timed spheres on one shared component. Sphere only adds to the list;
 * OnFrame counts the frames down, drops the spent ones and draws the rest.
 */
#include "game/core/maths/debug_draw.h"

#include "engine/base/run_state.h"
#include "engine/reflect/description.h"
#include "engine/render/debug_draw.h"
#include "game/core/bases/camera_instance.h"

namespace game {
namespace {

Ref<DebugDraw> instance;
engine::RunState<bool> hidden;

}  // namespace

ENGINE_TYPE(DebugDraw);

Ref<DebugDraw> DebugDraw::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<DebugDraw>("DebugDraw");
    return instance;
}

void DebugDraw::Sphere(Vec3 position, float scale, Color color, int frames) {
    auto& spheres = Instance()->spheres_;
    if (spheres.size() == kMostSpheres) spheres.erase(std::ranges::min_element(spheres, {}, &DbgObject::FramesLeft));
    spheres.push_back({position, scale, color, frames});
}

void DebugDraw::SetShown(bool shown) {
    *hidden = !shown;
}

void DebugDraw::OnFrame() {
    for (DbgObject& sphere : spheres_) --sphere.FramesLeft;
    // A sphere given 1 frame drops to 0, is drawn once and goes on the next pass; one given 0 is
    // never drawn.
    std::erase_if(spheres_, [](const DbgObject& sphere) { return sphere.FramesLeft < 0; });
    // This comes after the countdown, so spheres run out while hidden too.
    if (*hidden) return;
    for (const DbgObject& sphere : spheres_)
        engine::DebugDraw::Sphere(sphere.Position, sphere.Diameter / 2, sphere.Color);
}

}  // namespace game
