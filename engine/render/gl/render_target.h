#pragma once

#include "engine/render/gl/gl_object.h"

namespace engine::gl {

/// A texture to draw into, with a depth buffer when asked.
class RenderTarget {
public:
    struct Format {
        int Width = 0;
        int Height = 0;
        bool HasDepth = false;
        int Samples = 0;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the framebuffer in use, in that format. A change of format loses the picture.
    void Bind(const Format& format);
    /// The finished picture.
    GLuint Resolve();

private:
    void Allocate();

    Format format_;
    TextureObject picture_;
    Renderbuffer samples_;
    Renderbuffer depth_;
    Framebuffer drawn_;
    Framebuffer resolved_;
};

}  // namespace engine::gl
