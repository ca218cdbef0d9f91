#pragma once

#include "engine/render/mesh_data.h"
#include "engine/scene/asset.h"

namespace engine {

/// Triangles as an asset: a ".glb" file, or built at run time.
class Mesh : public FileAsset {
public:
    const MeshData& Data() const { return data_; }
    /// Throws Error on indices that make no triangles.
    void SetData(MeshData data);

    const Bounds& LocalBounds() const { return bounds_; }
    const ContentStamp& Stamp() const { return stamp_; }

    void Decode(std::string_view bytes) override;
    std::string Encode() const override;

    static void Describe(Description<Mesh>& type);

private:
    MeshData data_;
    Bounds bounds_;
    ContentStamp stamp_;
};

}  // namespace engine
