#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_shader.h"
#include "engine/render/shadow_cascades.h"

namespace engine {

class DrawList;

/// A point light, as a view takes it.
struct Lamp {
    Vec3 Position;
    float Range = 0;
    engine::Color Color;

    bool operator==(const Lamp&) const = default;
};

/// The light on a scene.
struct Lighting {
    static constexpr int kMaxLamps = 4;

    AmbientLight Ambient;
    Vec3 SunDirection = Vec3::Down();
    Color SunColor = Color::Black();
    std::vector<Lamp> Lamps;

    bool operator==(const Lighting&) const = default;
};

/// One camera's picture, apart from the things in it.
struct View {
    Mat4 ViewProjection;
    Vec3 Eye;
    const Bitmap* Target = nullptr;
    ClearMode Clear = ClearMode::SolidColor;
    Color Background = Color::Black();
    const Mesh* Sky = nullptr;
    float SkyRotation = 0;  ///< degrees about the vertical
    engine::Fog Fog;
    engine::Lighting Lighting;
    std::optional<ShadowCascades> Shadows;
    /// Full-screen passes over the finished picture, in turn.
    std::vector<ScreenPassValues> Passes;

    bool operator==(const View&) const = default;
};

/// Turns draw lists into pixels. It knows nothing of scenes.
class Device {
public:
    /// A still is drawn to memory too, at the best quality whatever that costs.
    enum class Output { Window, Memory, Still };

    virtual ~Device() = default;

    virtual void BeginFrame(int width, int height, Output output) = 0;
    /// A cascade keeps its shadows until it is drawn again. The near one starts empty, or `overStill` from what
    /// NearStill last drew.
    virtual void DrawShadows(Cascade cascade, const Mat4& viewProjection, const DrawList& casters,
                             bool overStill = false) = 0;
    virtual void DrawView(const View& view, const DrawList& list) = 0;
    virtual FrameStats EndFrame(const Overlay& overlay) = 0;
    /// The frame just drawn to memory.
    virtual Bitmap ReadBack() = 0;
};

}  // namespace engine
