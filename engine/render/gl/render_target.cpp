/*
 * Manages a texture to draw into, reallocating only when Bind sees another format. With samples,
 * drawing goes to a multisampled buffer and reaches the texture in Resolve; without, it goes
 * straight to the texture. Resolve therefore has to follow the drawing and precede any use of the
 * picture.
 */
#include "engine/render/gl/render_target.h"

#include "engine/base/error.h"

namespace engine::gl {
namespace {

void AttachStorage(GLenum attachment, GLuint buffer, GLenum kind, const RenderTarget::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.Samples, kind, format.Width, format.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void RenderTarget::Bind(const Format& format) {
    if (format != format_) {
        format_ = format;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
}

void RenderTarget::Allocate() {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, format_.Width, format_.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is one level only, and a mipmapping filter would otherwise find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The drawn framebuffer comes last and so stays bound for the attachments and the check below.
    // With samples, its texture is then replaced by the multisampled buffer.
    for (const GLuint framebuffer : {GLuint{resolved_}, GLuint{drawn_}}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    if (format_.Samples > 0) AttachStorage(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, format_);
    if (format_.HasDepth) {
        AttachStorage(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, format_);
    } else {
        // A depth buffer left from an earlier format would not match the new one.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw at {}x{}", format_.Width, format_.Height);
    }
}

GLuint RenderTarget::Resolve() {
    // The copy leaves the framebuffer bindings changed, so bind again before drawing more.
    if (format_.Samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, format_.Width, format_.Height, 0, 0, format_.Width, format_.Height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    return picture_;
}

}  // namespace engine::gl
