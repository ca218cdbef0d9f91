#include "engine/render/gl/program.h"

#include "engine/base/error.h"

namespace engine::gl {
namespace {

constexpr int kMaxLogLength = 1024;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[kMaxLogLength] = "";
    glGetShaderInfoLog(shader, kMaxLogLength, nullptr, log);
    throw Error("the graphics driver cannot compile a shader: {}", log);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kMaxLogLength] = "";
    glGetProgramInfoLog(name_, kMaxLogLength, nullptr, log);
    throw Error("the graphics driver cannot link a shader: {}", log);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

GLint Program::Location(std::string_view name) {
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(name_, std::string(name).c_str());
    return entry->second;
}

}  // namespace engine::gl
