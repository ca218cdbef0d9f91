/*
 * Keeps the sun's depth for two cascades side by side in one texture, the far one on the left, and
 * the near one's still part in a second texture. BeginCascade sets up the framebuffer, viewport
 * and scissor for the draws that follow; NearStill has to be drawn before Near can start from its
 * copy. Describe gives a program what it needs to reach either region from near coordinates.
 */
#include "engine/render/gl/shadow_map.h"

namespace engine::gl {
namespace {

constexpr int kWidth = ShadowCascades::kFarPixels + ShadowCascades::kNearPixels;
constexpr int kHeight = ShadowCascades::kFarPixels;
/// The far cascade's rim stays clear: whatever lies beyond it looks there, and so is in the sun.
constexpr int kRim = 2;

struct Region {
    int Left;
    int Side;

    /// Scale and offset from -1..1 to the texture.
    Vec4 Mapping() const {
        // Half the side is both the scale and the way to the middle, so -1 lands on the region's
        // left edge and 1 on its right.
        const Vec2 half{0.5f * Side / kWidth, 0.5f * Side / kHeight};
        return {half.x, half.y, half.x + static_cast<float>(Left) / kWidth, half.y};
    }
};

constexpr Region kFar{0, ShadowCascades::kFarPixels};
constexpr Region kNear{ShadowCascades::kFarPixels, ShadowCascades::kNearPixels};
constexpr Region kNearStill{0, ShadowCascades::kNearPixels};  ///< in a texture of its own

void AttachDepth(GLuint framebuffer, GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Both textures need this same format, or the depth could not be copied between them.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    AttachDepth(framebuffer_, depth_, kWidth, kHeight);
    // Back on unit 0, so that the still texture does not push the shadow map off its own unit.
    glActiveTexture(GL_TEXTURE0);
    AttachDepth(stillFramebuffer_, stillDepth_, kNearStill.Side, kNearStill.Side);
    SetFiltering(comparison_, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(comparison_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindSampler(kTextureUnit, comparison_);
}

void ShadowMap::BeginCascade(Cascade cascade, bool overStill) {
    const bool isStill = cascade == Cascade::NearStill;
    const auto [left, side] = cascade == Cascade::Near ? kNear : isStill ? kNearStill : kFar;
    glBindFramebuffer(GL_FRAMEBUFFER, isStill ? stillFramebuffer_ : framebuffer_);
    glViewport(left, 0, side, side);
    // Clearing depth obeys the mask as well.
    glDepthMask(GL_TRUE);
    if (cascade == Cascade::Near && overStill) {
        // Depth drawn over a copy ends as it would have with all drawn together: each texel keeps the nearest.
        glDisable(GL_SCISSOR_TEST);
        // The scissor would cut the copy too, so it is off until this is done.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
        glBlitFramebuffer(0, 0, side, side, left, 0, left + side, side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glEnable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, 0, side, side);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Narrowed only after the clear, so the rim keeps the farthest depth: a side of 1024 leaves
    // 1020 to draw in.
    glScissor(left + kRim, kRim, side - 2 * kRim, side - 2 * kRim);
}

void ShadowMap::Describe(const ShadowCascades& cascades, Program& program) {
    // This holds only while both cascades face the same way and are square. If near spans 20
    // metres and far 80, the scale is 0.25.
    const float scale = cascades.Far.Row(0).XYZ().Length() / cascades.Near.Row(0).XYZ().Length();
    const Vec3 offset = cascades.Far.Position() - cascades.Near.Position() * scale;
    program.Set("uShadows", kTextureUnit);
    program.Set("uShadowSpace", cascades.Near);
    program.Set("uFarFromNear", Vec4{scale, scale, offset.x, offset.y});
    program.Set("uNearRegion", kNear.Mapping());
    program.Set("uFarRegion", kFar.Mapping());
}

}  // namespace engine::gl
