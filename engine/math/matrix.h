#pragma once

#include "engine/math/quat.h"

namespace engine {

/// A transform of column vectors, laid out column by column as the graphics card takes it.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Mat4 Identity() { return {}; }
    /// Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One());
    /// The world as seen from a pose: z is the distance in front of it.
    static Mat4 View(Vec3 position, Quat rotation);
    /// Both projections look along +z and map the near and far planes to depths -1 and 1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr Vec4& operator[](int column) { return columns[column]; }
    constexpr const Vec4& operator[](int column) const { return columns[column]; }
    constexpr Vec4 Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }
    const float* Data() const { return &columns[0].x; }

    constexpr Vec3 TransformVector(Vec3 v) const {
        return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
    }
    constexpr Vec3 TransformPoint(Vec3 point) const { return TransformVector(point) + Position(); }

    /// Where the origin lands.
    constexpr Vec3 Position() const { return columns[3].XYZ(); }

    [[nodiscard]] constexpr Mat4 Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }
    /// All zeros when there is no inverse.
    [[nodiscard]] Mat4 Inverse() const;

    bool operator==(const Mat4&) const = default;
};

constexpr Vec4 operator*(const Mat4& m, Vec4 v) {
    return m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * v.w;
}

/// Applies b, then a.
Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace engine
