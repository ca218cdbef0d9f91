/*
 * Draws the calls of an arranged list, either as depth alone for shadows or in colour for a view.
 * Each call's features choose a shader program, which is built on first use and then kept.
 * DrawColor draws opaque calls, then the sky, then blended ones, and sets values that hold for the
 * whole view once per program. Both kinds of drawing end in DrawGeometry, which reads instances
 * from one shared buffer, so that buffer must hold the current list's instances before any call is
 * drawn.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/base/checked.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/jointed_renderer.h"

namespace engine::gl {
namespace {

enum Feature : unsigned {
    kJointed = 1 << 0,
    kTextured = 1 << 1,
    kPaintMask = 1 << 2,
    kLit = 1 << 3,
    kShadowed = 1 << 4,
    kDepthOnly = 1 << 5,
    kSky = 1 << 6,
};
// The order must match the bits of Feature, since a bit's number is the index of its name.
constexpr const char* kFeatureNames[] = {"JOINTED", "TEXTURED", "PAINT_MASK", "LIT", "SHADOWED", "DEPTH_ONLY", "SKY"};

constexpr GLuint kFirstInstanceAttribute = 5;
constexpr int kTrianglesPerInstalment = 25000;
/// A share of a lamp's range, and metres, that cover the rounding between a call's bounds and the shader's positions.
constexpr float kLampReachSlack = 1e-3f;

std::string DefinesFor(unsigned features) {
    std::string defines =
        fmt::format("#define MAX_BONES {}\n#define MAX_LAMPS {}\n", JointedRenderer::kMaxBones, Lighting::kMaxLamps);
    for (int bit = 0; bit < Count(kFeatureNames); ++bit) {
        // Features of 10, for instance, have bits 1 and 3 set and define TEXTURED and LIT.
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return defines;
}

unsigned FeaturesOf(const View& view, const DrawList::Call& call) {
    const Surface& surface = call.Surface;
    unsigned features = 0;
    if (call.Bones.Count > 0) features |= kJointed;
    // A paint mask counts only with a picture, and shadows only on a lit surface, so meaningless
    // combinations build no programs.
    if (surface.Picture) features |= surface.AlphaIsPaintMask ? kTextured | kPaintMask : kTextured;
    if (surface.Lit) features |= view.Shadows ? kLit | kShadowed : kLit;
    return features;
}

void Brief(Program& program, const View& view) {
    const Lighting& lighting = view.Lighting;
    program.Set("uViewProjection", view.ViewProjection);
    program.Set("uEye", view.Eye);
    program.Set("uTowardsSun", -lighting.SunDirection);
    program.Set("uSunColor", lighting.SunColor);
    program.Set("uAmbientAbove", lighting.Ambient.Above);
    program.Set("uAmbientBelow", lighting.Ambient.Below);

    if (view.Shadows) ShadowMap::Describe(*view.Shadows, program);
}

/// The view's lamps that may light some vertex of the call, one bit each; all of them for a call of unknown extent.
/// A lamp adds nothing beyond its range, so the others need not be looked at vertex by vertex.
unsigned LampsReaching(const Lighting& lighting, const DrawList::Call& call) {
    unsigned lamps = 0;
    for (int index = 0; index < Count(lighting.Lamps); ++index) {
        const Lamp& lamp = At(lighting.Lamps, index);
        // A range of 10 becomes 10.011.
        const float reach = lamp.Range * (1 + kLampReachSlack) + kLampReachSlack;
        // For merged copies the bounds cover all of them, so a lamp that reaches one copy is kept
        // for the whole call.
        if (!call.Covers || DistanceSquared(call.Covers->ClosestPoint(lamp.Position), lamp.Position) < reach * reach) {
            lamps |= 1u << index;
        }
    }
    return lamps;
}

void SetLamps(Program& program, const Lighting& lighting, unsigned lamps) {
    std::vector<Vec4> values;
    for (int index = 0; index < Count(lighting.Lamps); ++index) {
        // Chosen lamps are packed together. A mask of 5 sends lamps 0 and 2 as four vectors, with
        // a count of 2.
        if (!(lamps >> index & 1)) continue;
        const auto& [position, range, color] = At(lighting.Lamps, index);
        values.insert(values.end(), {Vec4::FromXYZ(position, range), {color.r, color.g, color.b, 1}});
    }
    program.Set("uLampCount", Count(values) / 2);
    program.Set("uLamps", values);
}

void SetFog(Program& program, const Fog& fog, const Surface& surface) {
    const float rate = fog.Enabled && surface.Fogged ? 1 / std::max(fog.End - fog.Start, kTinyLength) : 0;
    // Distance times the first value plus the second is 0 at Start and 1 at End. From 100 to 300
    // the values are 0.005 and -0.5, so 200 metres gives 0.5. The lower limit on the span avoids a
    // division by zero.
    program.Set("uFog", Vec2{rate, -fog.Start * rate});
    // An additive surface would add the fog's colour on top of what is fogged already, so it fades
    // to black, which adds nothing.
    program.Set("uFogColor", surface.Blend == Blend::Additive ? Color::Black() : fog.Color);
}

void SetPipeline(const Surface& surface) {
    SetSwitch(GL_BLEND, surface.Blend != Blend::Opaque);
    SetSwitch(GL_CULL_FACE, !surface.TwoSided);
    glEnable(GL_DEPTH_TEST);
    // Blended surfaces are tested against depth but leave none, so they do not hide what is drawn
    // after them.
    glDepthMask(surface.Blend == Blend::Opaque);
    // Alpha builds up as coverage: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, surface.Blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

MeshPass::MeshPass(Uploads& uploads, FrameStats& stats, bool isSoftware)
    : uploads_(uploads), stats_(stats), isSoftware_(isSoftware) {
    SetFiltering(repeating_, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    glBindVertexArray(shapes_);
    glBindBuffer(GL_ARRAY_BUFFER, shapeVertices_);
    PointVertexAttributes();
}

Program& MeshPass::Use(unsigned features) {
    auto found = programs_.find(features);
    if (found == programs_.end()) {
        // The first use of a combination compiles its shaders. Entries must keep their addresses,
        // because briefed_ uses them as keys.
        found = programs_.try_emplace(features, kMeshVertexShader, kMeshFragmentShader, DefinesFor(features)).first;
    }
    found->second.Use();
    return found->second;
}

void MeshPass::DrawDepth(const Mat4& viewProjection, const DrawList& list) {
    Upload(GL_ARRAY_BUFFER, instances_, list.Instances(), GL_STREAM_DRAW);
    SetPipeline({});
    // Storing the faces turned away from the light keeps lit faces from shadowing themselves
    // through rounding. Back-face culling is restored at the end, because colour drawing relies on
    // it without setting it.
    glCullFace(GL_FRONT);
    for (const DrawList::Call& call : list.Calls()) {
        // Loose shapes and blended surfaces cast no shadow.
        if (!call.Mesh || call.Surface.Blend != Blend::Opaque) continue;
        Program& program = Use(call.Bones.Count > 0 ? kDepthOnly | kJointed : kDepthOnly);
        program.Set("uViewProjection", viewProjection);
        DrawGeometry(program, list, call);
    }
    glCullFace(GL_BACK);
}

void MeshPass::DrawColor(const View& view, const DrawList& list) {
    // Programs still hold the values of the last view, so each must be briefed again.
    briefed_.clear();
    unflushedTriangles_ = 0;
    glBindSampler(0, repeating_);
    Upload(GL_ARRAY_BUFFER, shapeVertices_, list.ShapeVertices(), GL_STREAM_DRAW);

    // The sky comes after what hides it, and before what lets it through.
    const auto calls = list.Calls();
    // This depends on Arrange having put the opaque calls first.
    const auto blended = std::find_if_not(calls.begin(), calls.end(), std::mem_fn(&DrawList::Call::IsOpaque));
    const auto draw = [&](auto first, auto last) {
        // The sky puts its own instance in this buffer, so the list's instances are loaded again
        // for the blended calls.
        Upload(GL_ARRAY_BUFFER, instances_, list.Instances(), GL_STREAM_DRAW);
        std::for_each(first, last, [&](const DrawList::Call& call) { DrawSurface(view, list, call); });
    };
    draw(calls.begin(), blended);
    if (view.Sky) DrawSky(view);
    draw(blended, calls.end());
}

void MeshPass::DrawSky(const View& view) {
    // Alpha blending also turns depth writing off, so the sky cannot hide the blended calls that
    // follow.
    const Surface surface{{.Blend = Blend::Alpha, .Fogged = false, .TwoSided = true}};
    DrawList sky;
    sky.AddMesh(*view.Sky, Mat4::Compose({}, Quat::Euler(0, view.SkyRotation, 0)), surface);
    Upload(GL_ARRAY_BUFFER, instances_, sky.Instances(), GL_STREAM_DRAW);

    Program& program = Use(kSky);
    program.Set("uViewProjection", view.ViewProjection);
    SetPipeline(surface);
    DrawGeometry(program, sky, sky.Calls().front());
}

void MeshPass::DrawSurface(const View& view, const DrawList& list, const DrawList::Call& call) {
    const Surface& surface = call.Surface;
    const unsigned features = FeaturesOf(view, call);
    Program& program = Use(features);
    const auto [briefed, isNew] = briefed_.try_emplace(&program);
    if (isNew) Brief(program, view);
    if (features & kLit) {
        const unsigned lamps = LampsReaching(view.Lighting, call);
        // briefed_ remembers the lamps each program was last given, and an unchanged set is not
        // sent again. A new entry starts at 0, which could equal the wanted set while the program
        // still holds old lamps, so isNew is checked too.
        if (isNew || briefed->second != lamps) SetLamps(program, view.Lighting, lamps);
        briefed->second = lamps;
    }
    SetFog(program, view.Fog, surface);
    program.Set("uEmission", surface.Emission);
    if (surface.Picture) {
        uploads_.BindPicture(surface.Picture);
        program.Set("uUvTransform", surface.UvTransform);
    }
    SetPipeline(surface);
    DrawGeometry(program, list, call);
    // The count runs on across calls, so many small meshes also reach the limit and hand their
    // work to the driver in portions.
    if (isSoftware_ && unflushedTriangles_ >= kTrianglesPerInstalment) {
        glFlush();
        unflushedTriangles_ = 0;
    }
}

void MeshPass::DrawGeometry(Program& program, const DrawList& list, const DrawList::Call& call) {
    call.Mesh ? uploads_.BindMesh(*call.Mesh) : glBindVertexArray(shapes_);
    // Mirroring reverses the winding, so the front is swapped to keep culling the right side.
    glFrontFace(call.Mirrored ? GL_CCW : GL_CW);

    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    constexpr GLsizei kStride = sizeof(DrawList::Instance);
    // OpenGL ES 3.0 cannot start at a chosen instance, so the inputs are pointed at the call's
    // first one each time. An instance is three rows and two colours, which take five inputs from
    // number 5 on.
    for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
        PointAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, kStride,
                       call.Instances.First * kStride + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    if (call.Bones.Count > 0) {
        // Each bone is three rows and bones lie end to end, so 20 bones are sent as 60 vectors.
        program.Set("uBones", std::span(At(list.Bones(), call.Bones.First).Rows.data(), 3 * call.Bones.Count));
    }

    const int corners = call.Mesh ? Count(call.Mesh->Data().Indices) : call.Shapes.Count;
    if (call.Mesh) {
        glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr, call.Instances.Count);
    } else {
        // Without instancing, the per-instance inputs stay at the first instance, which is the one
        // holding the group's colours.
        glDrawArrays(GL_TRIANGLES, call.Shapes.First, corners);
    }
    // A mesh of 36 indices drawn in 10 copies counts as 120 triangles.
    const int triangles = corners / 3 * call.Instances.Count;
    ++stats_.DrawCalls;
    stats_.Triangles += triangles;
    unflushedTriangles_ += triangles;
}

}  // namespace engine::gl
