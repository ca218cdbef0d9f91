/*
 * Submits a mesh with one placement per bone, and bounds the figure by a box around its first bone
 * instead of measuring vertices.
 */
#include "engine/render/jointed_renderer.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"

namespace engine {

ENGINE_TYPE(JointedRenderer);

void JointedRenderer::Describe(Description<JointedRenderer>& type) {
    type.Extends<Renderer>()
        .Field("Mesh", &JointedRenderer::Mesh)
        .Field("Bones", &JointedRenderer::Bones)
        .Field("Reach", &JointedRenderer::Reach)
        .Check(&JointedRenderer::CheckBones);
}

void JointedRenderer::CheckBones() const {
    if (Count(Bones) > kMaxBones) throw Error("a figure can have {} bones, not {}", kMaxBones, Bones.size());
}

Bounds JointedRenderer::WorldBounds() const {
    const Object& centre = !Bones.empty() && Bones.front() ? *Bones.front() : Host();
    // Abs keeps the extents positive under a mirrored scale: with Reach 1.5, a scale of -2 gives
    // 3.
    return {centre.Position(), Abs(centre.WorldScale()) * Reach};
}

void JointedRenderer::Submit(DrawList& list) const {
    if (!Mesh || Bones.empty()) return;
    // The count is capped again here because Bones is public and can grow without CheckBones
    // running.
    const std::span<Placement> pose =
        list.AddFigure(*Mesh, std::min(Count(Bones), kMaxBones), WorldBounds().Center, CurrentSurface());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // A missing bone leaves its entry as AddFigure returned it.
        if (const Ref<Object>& bone = At(Bones, i)) pose[i] = Placement::Of(bone->WorldMatrix());
    }
}

}  // namespace engine
