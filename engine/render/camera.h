#pragma once

#include "engine/math/color.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/live_list.h"

namespace engine {

class Texture;

/// What a camera shows where it sees nothing. DepthOnly keeps what earlier cameras drew.
enum class ClearMode { Sky, SolidColor, DepthOnly };

/// Looks along its object's forward direction. Its projections need no device.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float FieldOfView = 60;  ///< degrees, vertically
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< half the height seen
    float Order = 0;             ///< lower ones draw first
    LayerMask Layers = LayerMask::All();
    ClearMode Clear = ClearMode::Sky;
    Color Background = Color::Black();
    Ref<Texture> Target;  ///< drawn into instead of the screen

    /// The enabled camera whose object is tagged kMainTag, or else the first enabled one without a target.
    static Ref<Camera> Main();

    /// The target's or the screen's pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    engine::Frustum Frustum() const;

    /// Rays start on the near plane. Screen points are pixels from the bottom left; viewport points run 0..1.
    Ray ScreenRay(Vec2 screenPoint) const;
    /// In both, z is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;

    static void Describe(Description<Camera>& type);

private:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    /// Half the width and height seen at that distance.
    Vec2 HalfSizeAt(float depth) const;
    Vec2 ScreenToViewport(Vec2 screenPoint) const;
    Ray ViewportRay(Vec2 viewportPoint) const;

    LiveList<Camera>::Entry entry_;
};

}  // namespace engine
