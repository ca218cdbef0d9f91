#pragma once

#include <map>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/gl/gl_object.h"

namespace engine::gl {

/// A linked pair of shaders. Setting a value that they do not use is harmless.
class Program {
public:
    /// `defines` goes in front of both sources. Throws Error when the driver refuses them.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    // For the program in use. Names are literals.
    void Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
    void Set(std::string_view name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(std::string_view name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
    void Set(std::string_view name, Color value) { glUniform3f(Location(name), value.r, value.g, value.b); }
    void Set(std::string_view name, Vec4 value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec4> values);
    void Set(std::string_view name, const Mat4& value) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.Data());
    }

private:
    GLint Location(std::string_view name);

    GLuint name_ = glCreateProgram();
    std::map<std::string_view, GLint> locations_;
};

}  // namespace engine::gl
