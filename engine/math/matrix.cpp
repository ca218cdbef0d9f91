/*
 * Builds transform, view and projection matrices, and multiplies and inverts them. Each inner
 * brace is one column, not a row, so a translation stands in the last. View and Orthographic go
 * through Compose and depend on its order of scaling, rotating and moving.
 */
#include "engine/math/matrix.h"

#include <utility>

namespace engine {

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // The formulas below hold for a unit quaternion; another length would distort the axes.
    const auto [x, y, z, w] = rotation;
    return {{
        Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
        Vec4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
        Vec4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
        Vec4::FromXYZ(position, 1),
    }};
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
    // Compose moves last, so the position has to be turned into the view's axes first. Unrotated
    // at z = -10, the world's origin gets z = 10.
    return Compose(rotation.Inverse() * -position, rotation.Inverse());
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    const float zoom = 1 / Tan(ToRadians(verticalDegrees) / 2);
    const float depth = farPlane - nearPlane;
    // The 1 copies z into w, and the later division by w shrinks what is far. With planes at 1 and
    // 3 the depth is (2z - 3) / z, which is -1 at z = 1 and 1 at z = 3.
    return {{
        {zoom / aspect, 0, 0, 0},
        {0, zoom, 0, 0},
        {0, 0, (farPlane + nearPlane) / depth, 1},
        {0, 0, -2 * farPlane * nearPlane / depth, 0},
    }};
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    const Vec3 scale{2 / (right - left), 2 / (top - bottom), 2 / (farPlane - nearPlane)};
    const Vec3 centre = Vec3{left + right, bottom + top, nearPlane + farPlane} / 2;
    // The centre is scaled too, because Compose scales before it moves. From 0 to 10 the scale is
    // 0.2 and the shift -1, so the edges land on -1 and 1.
    return Compose(-engine::Scale(centre, scale), {}, scale);
}

Mat4 Mat4::Inverse() const {
    // The column operations that reduce this matrix to the identity turn the identity into its inverse.
    Mat4 reduced = *this;
    Mat4 inverse;
    for (int row = 0; row < 4; ++row) {
        int pivot = row;
        for (int column = row + 1; column < 4; ++column) {
            // Taking the largest entry left in this row limits rounding error and gets past a zero
            // on the diagonal.
            if (std::abs(reduced[column][row]) > std::abs(reduced[pivot][row])) pivot = column;
        }
        const float divisor = reduced[pivot][row];
        // The largest being 0 means that all the columns left have 0 in this row, so there is no
        // inverse.
        if (divisor == 0) return {{Vec4{}, Vec4{}, Vec4{}, Vec4{}}};
        std::swap(reduced[row], reduced[pivot]);
        std::swap(inverse[row], inverse[pivot]);
        reduced[row] /= divisor;
        inverse[row] /= divisor;
        for (int column = 0; column < 4; ++column) {
            if (column == row) continue;
            // Kept in a local because the next line changes the entry it came from, and the
            // inverse needs the same factor.
            const float share = reduced[column][row];
            reduced[column] -= reduced[row] * share;
            inverse[column] -= inverse[row] * share;
        }
    }
    return inverse;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    // Each column of the product is a applied to that column of b.
    return {{a * b[0], a * b[1], a * b[2], a * b[3]}};
}

}  // namespace engine
