#pragma once

#include <map>

#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

/// Draws the calls of a list into the framebuffer in use, each with the plainest shader that will do.
class MeshPass {
public:
    /// A software driver is handed its work in instalments, so that it fills pixels while vertices are still coming.
    MeshPass(Uploads& uploads, FrameStats& stats, bool isSoftware);

    /// Draws the opaque meshes' far sides, which no lit surface can be mistaken for.
    void DrawDepth(const Mat4& viewProjection, const DrawList& list);
    void DrawColor(const View& view, const DrawList& list);

private:
    /// Features are bits; see kFeatureNames.
    Program& Use(unsigned features);
    void DrawSky(const View& view);
    void DrawSurface(const View& view, const DrawList& list, const DrawList::Call& call);
    void DrawGeometry(Program& program, const DrawList& list, const DrawList::Call& call);

    Uploads& uploads_;
    FrameStats& stats_;
    bool isSoftware_;
    int unflushedTriangles_ = 0;
    std::map<unsigned, Program> programs_;
    /// The programs that know the current view, with the lamps that each was given last.
    std::map<const Program*, unsigned> briefed_;
    Sampler repeating_;
    Buffer instances_;
    Buffer shapeVertices_;
    VertexArray shapes_;
};

}  // namespace engine::gl
