#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/shadow_cascades.h"

namespace engine::gl {

/// The depth seen from the sun. Both cascades share one texture, so that a pixel needs a single look-up.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    /// Clears a cascade, or fills the near one with its kept scenery, and makes it the place to draw.
    void BeginCascade(Cascade cascade, bool overScenery);
    /// Tells a mesh program where to find the shadows.
    static void Describe(const ShadowCascades& cascades, Program& program);

private:
    TextureObject depth_;
    Sampler comparison_;
    Framebuffer framebuffer_;
    /// The near cascade's scenery, which is copied rather than drawn again while the box stays put.
    TextureObject sceneryDepth_;
    Framebuffer sceneryFramebuffer_;
};

}  // namespace engine::gl
