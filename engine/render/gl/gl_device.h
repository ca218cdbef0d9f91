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
    void DrawShadows(Cascade cascade, const Mat4& viewProjection, const DrawList& casters,
                     bool overStill = false) override;
    void DrawView(const View& view, const DrawList& list) override;
    FrameStats EndFrame(const Overlay& overlay) override;
    Bitmap ReadBack() override;

private:
    /// Draws the picture in passTargets_[0] through each pass in turn, the last into `output`.
    void DrawPasses(const std::vector<ScreenPassValues>& passes, RenderTarget& output,
                    const RenderTarget::Format& format);
    void BindOutput();
    void ShowScene();
    /// Draws the overlay as last arranged.
    void DrawOverlay();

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
    /// Where a camera with image effects draws, and where their passes draw but for the last.
    RenderTarget passTargets_[2];
    Program copyProgram_;
    Program smoothingProgram_;
    Program overlayProgram_;
    Program pagedOverlayProgram_;
    Program copyPassProgram_;
    Program crosshatchProgram_;
    Sampler sceneSampler_;
    Sampler overlaySampler_;
    VertexArray noVertices_;
    VertexArray overlayArray_;
    Buffer overlayVertices_;
    OverlayPages overlayPages_;
};

}  // namespace engine::gl
