/*
 * Builds a shader program from two sources and sets its uniforms by name. The constructor compiles
 * and attaches each stage, then links, and a step that fails throws with the driver's log. Setters
 * look up each location once and keep it, and they act on the program in use, so Use has to come
 * before them.
 */
#include "engine/render/gl/program.h"

#include "engine/base/error.h"

namespace engine::gl {
namespace {

constexpr int kMaxLogLength = 1024;

/// Throws with the driver's log unless the step that `status` names went well.
template <auto GetStatus, auto GetLog>
void CheckStep(GLuint object, GLenum status, std::string_view step) {
    GLint succeeded = GL_FALSE;
    GetStatus(object, status, &succeeded);
    if (succeeded) return;
    char log[kMaxLogLength] = "";
    GetLog(object, kMaxLogLength, nullptr, log);
    throw Error("the graphics driver cannot {} a shader: {}", step, log);
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version has to be the first line of a shader, so the defines go after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Attached, it lives on until the program goes.
    glDeleteShader(shader);
    CheckStep<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, "compile");
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    try {
        Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
        Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
        glLinkProgram(name_);
        CheckStep<glGetProgramiv, glGetProgramInfoLog>(name_, GL_LINK_STATUS, "link");
    } catch (...) {
        // A constructor that throws runs no destructor.
        glDeleteProgram(name_);
        throw;
    }
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    // An empty span has no front to point at.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

// The map keeps views of the names, not copies, so their characters must outlive the program. An
// unknown name is kept as -1, which GL ignores when set.
GLint Program::Location(std::string_view name) {
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(name_, std::string(name).c_str());
    return entry->second;
}

}  // namespace engine::gl
