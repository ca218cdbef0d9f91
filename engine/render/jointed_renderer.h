#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a figure in one call. Each vertex follows one bone, and is given in that bone's local space.
class JointedRenderer : public Renderer {
public:
    static constexpr int kMaxBones = 48;

    Ref<engine::Mesh> Mesh;
    /// Vertices of a bone that is gone are not drawn.
    std::vector<Ref<Object>> Bones;
    float Reach = 1.5f;  ///< metres from the first bone within which the figure stays, before scaling

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<JointedRenderer>& type);

private:
    void CheckBones() const;
};

}  // namespace engine
