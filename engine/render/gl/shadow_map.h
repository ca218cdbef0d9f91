#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/shadow_cascades.h"

namespace engine::gl {

/// The depth seen from the sun. Both cascades share one texture, so that a pixel needs a single look-up.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    /// Clears a cascade, or fills the near one with what NearStill drew, and makes it the place to draw.
    void BeginCascade(Cascade cascade, bool overStill);
    /// Tells a mesh program where to find the shadows.
    static void Describe(const ShadowCascades& cascades, Program& program);

private:
    TextureObject depth_;
    Sampler comparison_;
    Framebuffer framebuffer_;
    /// What stands still in the near cascade, which is copied rather than drawn again while it and the box stay.
    TextureObject stillDepth_;
    Framebuffer stillFramebuffer_;
};

}  // namespace engine::gl
