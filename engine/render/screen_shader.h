#pragma once

#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace engine {

class MaterialValues;

/// What a full-screen pass does to a camera's picture.
enum class ScreenPass {
    /// Copies it unchanged.
    None,
    /// Redraws it as ink hatched on paper, darker where it is darker. A is (a time in seconds that makes the lines
    /// wobble, how far in pixels they wobble), and B holds the picture's width and height in pixels.
    Crosshatch,
};

/// One pass as the device takes it.
struct ScreenPassValues {
    ScreenPass Pass = ScreenPass::None;
    Vec4 A, B;

    bool operator==(const ScreenPassValues&) const = default;
};

/// A shader of the full-screen passes that image effects draw. Its pass reads the effect's values by these names.
class ScreenShader : public Asset {
public:
    static constexpr std::string_view kTime = "_TimeX";
    static constexpr std::string_view kDistortion = "_Distortion";
    static constexpr std::string_view kScreenResolution = "_ScreenResolution";

    ScreenPass Pass = ScreenPass::None;

    ScreenPassValues ValuesOf(const MaterialValues& values) const;

    static void Describe(Description<ScreenShader>& type);
};

}  // namespace engine
