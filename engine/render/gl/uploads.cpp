/*
 * Keeps the OpenGL copies of meshes, pictures and overlay pages in step with their originals. Each
 * Bind call looks up the copy, binds it, and uploads only when Copy::Refresh sees a new revision.
 * Meshes and pictures are keyed by the address of their stamp's token, while pages are kept by
 * index. TargetFor turns a picture's copy into something drawn into, after which BindPicture binds
 * the target's texture. DropOrphans removes entries whose token has expired.
 */
#include "engine/render/gl/uploads.h"

#include "engine/render/mesh.h"
#include "engine/render/overlay_pages.h"

namespace engine::gl {

// Sizes and types here must follow the fields of Vertex; the offsets follow by themselves.
void PointVertexAttributes() {
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    PointAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
    PointAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Bone));
}

bool Uploads::Copy::Refresh(const ContentStamp& stamp) {
    // An empty Revision differs from every number, so a new copy is always uploaded.
    if (Revision == stamp.Revision()) return false;
    Original = stamp.Token();
    Revision = stamp.Revision();
    return true;
}

void Uploads::BindMesh(const Mesh& mesh) {
    MeshCopy& copy = meshes_[mesh.Stamp().Token().get()];
    // Bound before the uploads, because a vertex array records the index buffer and attribute
    // pointers set while it is bound.
    glBindVertexArray(copy.Array);
    if (!copy.Refresh(mesh.Stamp())) return;
    Upload(GL_ARRAY_BUFFER, copy.Vertices, mesh.Data().Vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, mesh.Data().Indices, GL_STATIC_DRAW);
    PointVertexAttributes();
}

void Uploads::BindPicture(const Bitmap* picture) {
    const Bitmap& source = picture && !picture->Pixels().empty() ? *picture : white_;
    PictureCopy& copy = pictures_[source.Stamp().Token().get()];
    glBindTexture(GL_TEXTURE_2D, copy.Target ? copy.Target->Resolve() : GLuint{copy.Texture});
    // A picture with a target never uploads its own pixels.
    if (copy.Target || !copy.Refresh(source.Stamp())) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::BindPages(const OverlayPages& pages) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages_.Texture);
    if (pages.PageCount() != Count(pages_.Pages)) {
        // Growing the array loses what it held.
        for (int level = 0; level < OverlayPages::kLevels; ++level) {
            const int side = OverlayPages::kSide >> level;
            glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, side, side, pages.PageCount(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        // Fresh entries have no revision, so the loop below refills each layer that has pixels.
        pages_.Pages.assign(pages.PageCount(), {});
    }
    for (int index = 0; index < pages.PageCount(); ++index) {
        const std::span<const Bitmap> levels = pages.PageLevels(index);
        if (levels.empty()) continue;
        Copy& copy = At(pages_.Pages, index);
        // Another bitmap may now sit at this index with the same revision number, so a changed
        // token forces the upload.
        if (copy.Original.lock() != levels.front().Stamp().Token()) copy.Revision.reset();
        if (!copy.Refresh(levels.front().Stamp())) continue;
        for (int level = 0; level < Count(levels); ++level) {
            const Bitmap& pixels = At(levels, level);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, index, pixels.Width(), pixels.Height(), 1, GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels.Pixels().data());
        }
    }
}

RenderTarget& Uploads::TargetFor(const Bitmap& picture) {
    PictureCopy& copy = pictures_[picture.Stamp().Token().get()];
    // Records the token; without it the entry would count as expired and DropOrphans would erase
    // it.
    copy.Refresh(picture.Stamp());
    return copy.Target ? *copy.Target : copy.Target.emplace();
}

bool Uploads::DrawsInto(const Bitmap& picture) const {
    // Uses find, since indexing the map would add an entry.
    const auto copy = pictures_.find(picture.Stamp().Token().get());
    return copy != pictures_.end() && copy->second.Target.has_value();
}

void Uploads::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.Original.expired(); };
    std::erase_if(meshes_, isOrphan);
    std::erase_if(pictures_, isOrphan);
}

}  // namespace engine::gl
