#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/render_target.h"

namespace engine {
class Mesh;
class OverlayPages;
}  // namespace engine

namespace engine::gl {

/// Tells the bound vertex array that the bound buffer holds engine::Vertex records.
void PointVertexAttributes();

/// The device's copies of meshes and pictures: made on first use, renewed after an edit, dropped with the original.
class Uploads {
public:
    void BindMesh(const Mesh& mesh);
    /// None binds plain white.
    void BindPicture(const Bitmap* picture);
    /// Binds the pages as one texture array, bringing up to date those that changed.
    void BindPages(const OverlayPages& pages);
    /// From now on the picture shows what is drawn into this target.
    RenderTarget& TargetFor(const Bitmap& picture);
    bool DrawsInto(const Bitmap& picture) const;

    void DropOrphans();

private:
    struct Copy {
        std::weak_ptr<std::uint32_t> Original;
        std::optional<std::uint32_t> Revision;

        /// Notes the stamp, and tells whether the data must be uploaded.
        bool Refresh(const ContentStamp& stamp);
    };

    struct MeshCopy : Copy {
        VertexArray Array;
        Buffer Vertices;
        Buffer Indices;
    };

    struct PictureCopy : Copy {
        TextureObject Texture;
        std::optional<RenderTarget> Target;
    };

    struct PagesCopy {
        TextureObject Texture;
        std::vector<Copy> Pages;
    };

    Bitmap white_{1, 1, Pixel()};
    PagesCopy pages_;
    std::map<const void*, MeshCopy> meshes_;
    std::map<const void*, PictureCopy> pictures_;
};

}  // namespace engine::gl
