/*
 * Draws a frame with OpenGL in a fixed order: BeginFrame, then shadows and the views that use
 * them, then EndFrame. Views on the screen share one scene target, while a view with a target
 * picture draws into that instead. A view with passes is drawn aside first and then sent through
 * them to its destination. EndFrame copies the scene to the window or to memory and lays the
 * overlay on top. Drawing leaves GL state behind, so each stage sets the switches it depends on.
 */
#include "engine/render/gl/gl_device.h"

#include "engine/base/checked.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/overlay.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;
constexpr float kMostPixels = 1 << 15;  ///< on a side, more than any driver draws

/// Multisampling is nearly free on a graphics card, and more than doubles a software driver's work.
bool IsSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

/// Limits drawing to the whole pixels of a clip.
void SetScissor(const OverlayClip& clip) {
    // Clamping comes before rounding, so a huge clip edge still fits an int.
    const auto whole = [](float pixels) { return RoundToInt(Clamp(pixels, 0, kMostPixels)); };
    // The size is the difference of the rounded edges, so clips that share an edge meet exactly:
    // 10.4 to 20.6 starts at 10 and is 11 wide. A clip turned inside out becomes empty, as
    // glScissor rejects negative sizes.
    glScissor(whole(clip.Left), whole(clip.Bottom), std::max(0, whole(clip.Right) - whole(clip.Left)),
              std::max(0, whole(clip.Top) - whole(clip.Bottom)));
}

void Clear(GLbitfield buffers, Color color) {
    // glClear obeys the depth mask, and blended surfaces leave it off. Without this the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

// Members are built in the order of their declaration, so isSoftware_ is ready when meshes_ takes
// its value. Programs that share their sources differ only in the lines defined ahead of them.
GlDevice::GlDevice()
    : isSoftware_(IsSoftwareDriver()),
      copyProgram_(kScreenVertexShader, kScreenFragmentShader),
      smoothingProgram_(kScreenVertexShader, kScreenFragmentShader, "#define SMOOTH_EDGES\n"),
      overlayProgram_(kOverlayVertexShader, kOverlayFragmentShader),
      pagedOverlayProgram_(kOverlayVertexShader, kOverlayFragmentShader, "#define PAGED\n"),
      copyPassProgram_(kScreenVertexShader, kScreenPassFragmentShader, "#define PASS 0\n"),
      crosshatchProgram_(kScreenVertexShader, kScreenPassFragmentShader, "#define PASS 1\n") {
    // A fragment at exactly the stored depth passes, including one at the far plane over a cleared
    // buffer.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    SetFiltering(sceneSampler_, GL_LINEAR, GL_CLAMP_TO_EDGE);
    SetFiltering(overlaySampler_, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    glBindVertexArray(overlayArray_);
    // The vertex array remembers this buffer with each attribute, so later frames only need to
    // refill the buffer.
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    using PagedVertex = OverlayPages::Vertex;
    PointAttribute(0, 4, GL_FLOAT, sizeof(PagedVertex), offsetof(PagedVertex, X));
    PointAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(PagedVertex), offsetof(PagedVertex, Tint));
    PointAttribute(2, 1, GL_FLOAT, sizeof(PagedVertex), offsetof(PagedVertex, Page));
}

void GlDevice::BeginFrame(int width, int height, Output output) {
    width_ = width;
    height_ = height;
    output_ = output;
    sceneFormat_ = {width, height, true, isSoftware_ && output != Output::Still ? 0 : kSamples};
    sceneIsDrawn_ = false;
    stats_ = {};
    uploads_.DropOrphans();
}

void GlDevice::DrawShadows(Cascade cascade, const Mat4& viewProjection, const DrawList& casters, bool overStill) {
    // The depth pass binds no target itself, so the cascade has to be made ready first.
    shadows_.BeginCascade(cascade, overStill);
    meshes_.DrawDepth(viewProjection, casters);
}

void GlDevice::DrawView(const View& view, const DrawList& list) {
    const RenderTarget::Format format =
        view.Target ? RenderTarget::Format{view.Target->Width(), view.Target->Height(), true} : sceneFormat_;
    // Leaving before sceneIsDrawn_ is set means that an empty screen is later cleared instead of
    // copied.
    if (format.Width == 0 || format.Height == 0) return;
    RenderTarget& output = view.Target ? uploads_.TargetFor(*view.Target) : scene_;
    const bool hasPasses = !view.Passes.empty();
    (hasPasses ? passTargets_[0] : output).Bind(format);
    glViewport(0, 0, format.Width, format.Height);
    glDisable(GL_SCISSOR_TEST);

    // A camera that keeps what earlier ones drew still must not show the last frame through, nor can its passes
    // see what the others drew.
    const bool isFirstOnScreen = !view.Target && !std::exchange(sceneIsDrawn_, true);
    const bool keepsColor = view.Clear == ClearMode::DepthOnly;
    // Colour survives only for a DepthOnly view without passes that is not the first on the
    // screen. The second camera of a frame keeps the first one's picture, but with passes it
    // starts from black.
    Clear(GL_DEPTH_BUFFER_BIT | (keepsColor && !isFirstOnScreen && !hasPasses ? 0 : GL_COLOR_BUFFER_BIT),
          keepsColor ? Color::Black() : view.Background);
    meshes_.DrawColor(view, list);
    if (hasPasses) DrawPasses(view.Passes, output, format);
    // A software driver fills the view's last pixels while the next view or the overlay is got ready.
    if (isSoftware_) glFlush();
}

void GlDevice::DrawPasses(const std::vector<ScreenPassValues>& passes, RenderTarget& output,
                          const RenderTarget::Format& format) {
    // The view's last call may have left these on, and each could hide or alter a full-screen
    // triangle.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(noVertices_);
    glBindSampler(0, sceneSampler_);
    const RenderTarget::Format between{format.Width, format.Height};
    for (size_t index = 0; index < passes.size(); ++index) {
        // The two targets take turns, because a pass cannot read the picture it is drawing. With
        // three passes, the first reads 0 and draws 1, the second reads 1 and draws 0, and the
        // third reads 0 and draws the output.
        const GLuint picture = passTargets_[index % 2].Resolve();
        const bool isLast = index + 1 == passes.size();
        isLast ? output.Bind(format) : passTargets_[(index + 1) % 2].Bind(between);
        glBindTexture(GL_TEXTURE_2D, picture);
        const ScreenPassValues& pass = At(passes, index);
        Program& program = pass.Pass == ScreenPass::Crosshatch ? crosshatchProgram_ : copyPassProgram_;
        program.Use();
        program.Set("uA", pass.A);
        program.Set("uB", pass.B);
        // The vertex array feeds no inputs, so the shader has only the vertex number to place the
        // three corners by.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.DrawCalls;
    }
}

FrameStats GlDevice::EndFrame(const Overlay& overlay) {
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);

    // Laid out before the scene is shown, which waits for its pixels.
    overlayPages_.Arrange(overlay, [this](const Bitmap& picture) { return uploads_.DrawsInto(picture); });
    ShowScene();
    DrawOverlay();
    // Nothing else waits for a frame without a window, and unfinished ones would pile up.
    if (output_ == Output::Memory) glFinish();
    // The mesh pass counts into the same stats_, so the shadows and views of the frame are
    // included.
    return stats_;
}

void GlDevice::BindOutput() {
    output_ == Output::Window ? glBindFramebuffer(GL_FRAMEBUFFER, 0) : memory_.Bind({width_, height_});
    glViewport(0, 0, width_, height_);
}

void GlDevice::ShowScene() {
    // The scene target may still hold an earlier frame, so a frame without views on the screen
    // shows black.
    if (!sceneIsDrawn_) {
        BindOutput();
        Clear(GL_COLOR_BUFFER_BIT, Color::Black());
        return;
    }
    const GLuint picture = scene_.Resolve();
    BindOutput();
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindSampler(0, sceneSampler_);
    // Without multisampling the edges are still jagged, so they are smoothed during the copy.
    Program& program = sceneFormat_.Samples == 0 ? smoothingProgram_ : copyProgram_;
    program.Use();
    // This is the index of the last pixel, not the size: a width of 1920 gives 1919.
    program.Set("uLastPixel", SizeOf(width_ - 1, height_ - 1));
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.DrawCalls;
}

void GlDevice::DrawOverlay() {
    glEnable(GL_BLEND);
    // Colours blend by alpha, while the alpha already in the output stays as it is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindSampler(0, overlaySampler_);
    for (Program* program : {&overlayProgram_, &pagedOverlayProgram_}) {
        program->Use();
        // A uniform stays with its program, so setting the size once lasts through all the
        // switches between batches.
        program->Set("uScreenSize", SizeOf(width_, height_));
    }
    glBindVertexArray(overlayArray_);
    Upload(GL_ARRAY_BUFFER, overlayVertices_, overlayPages_.Vertices(), GL_STREAM_DRAW);

    for (const auto& [apart, clip, first, count, effect] : overlayPages_.Batches()) {
        SetSwitch(GL_SCISSOR_TEST, clip.has_value());
        if (clip) SetScissor(*clip);
        // A batch with a picture of its own carries its own finish as well. The others take their
        // pictures from the shared pages.
        if (apart) {
            overlayProgram_.Use();
            overlayProgram_.Set("uFinish", static_cast<int>(effect.Finish));
            overlayProgram_.Set("uFinishA", effect.A);
            overlayProgram_.Set("uFinishB", effect.B);
            overlayProgram_.Set("uFinishArea", effect.Area);
            uploads_.BindPicture(apart);
        } else {
            pagedOverlayProgram_.Use();
            uploads_.BindPages(overlayPages_);
        }
        glDrawArrays(GL_TRIANGLES, first, count);
        ++stats_.DrawCalls;
        stats_.Triangles += count / 3;
    }
    glDisable(GL_SCISSOR_TEST);
}

Bitmap GlDevice::ReadBack() {
    Bitmap picture(width_, height_);
    // This reads whichever framebuffer is bound, so it has to follow EndFrame before other drawing
    // binds another. Rows arrive from the bottom up.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Edit().data());
    return picture;
}

}  // namespace engine::gl
