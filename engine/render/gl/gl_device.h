#pragma once

#include "engine/render/device.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/overlay_pages.h"

namespace engine::gl {

/// The device for OpenGL ES 3.0. Its context must be current for as long as it lives.
class GlDevice : public Device {
public:
    GlDevice();

    void BeginFrame(int width, int height, Output output) override;
    void DrawShadows(Cascade cascade, const Mat4& viewProjection, const DrawList& casters) override;
    void DrawView(const View& view, const DrawList& list) override;
    FrameStats EndFrame(const Overlay& overlay) override;
    Bitmap ReadBack() override;

private:
    void BindOutput();
    void ShowScene();
    void DrawOverlay(const Overlay& overlay);

    bool isSoftware_;
    int width_ = 0;
    int height_ = 0;
    Output output_ = Output::Window;
    RenderTarget::Format sceneFormat_;
    bool sceneIsDrawn_ = false;
    FrameStats stats_;

    Uploads uploads_;
    MeshPass meshes_{uploads_, stats_, isSoftware_};
    ShadowMap shadows_;
    RenderTarget scene_;
    RenderTarget memory_;
    Program copyProgram_;
    Program smoothingProgram_;
    Program overlayProgram_;
    Program pagedOverlayProgram_;
    Sampler sceneSampler_;
    Sampler overlaySampler_;
    VertexArray noVertices_;
    VertexArray overlayArray_;
    Buffer overlayVertices_;
    OverlayPages overlayPages_;
};

}  // namespace engine::gl
