/*
 * Ties the lifetime of OpenGL names to C++ objects and wraps a few calls that set switches, vertex
 * inputs, buffers and samplers. The functions that make and delete a name are template arguments,
 * so a new kind of object needs only an alias. The context must be current both when an owner is
 * made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns the name of one object of the current context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    ~GlObject() { Delete(1, &name_); }
    // A copy would delete the same name a second time.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = GlObject<glGenBuffers, glDeleteBuffers>;
using VertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = GlObject<glGenTextures, glDeleteTextures>;
using Sampler = GlObject<glGenSamplers, glDeleteSamplers>;
using Framebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Feeds a shader input from the bound array buffer.
inline void PointAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, GLsizeiptr offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are scaled to the range 0 to 1 if unsigned, so a byte of 255 arrives
    // as 1. The offset counts bytes into the bound buffer, though GL takes it as a pointer.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class List>
void Upload(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    // The old contents are replaced as a whole. sizeof does not evaluate list[0], so an empty list
    // is fine here.
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
}

inline void SetFiltering(GLuint sampler, GLint shrinking, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
