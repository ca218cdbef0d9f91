#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

/// How many of the rig's cameras are used, and how they share the draw distance.
class MultiCamerasConfig : public Asset {
public:
    int CamerasNumber = 1;
    std::vector<float> camerasFarClipPlans;  ///< each camera's share, nearest first

    /// Cameras count from 1. One without a share logs an error and gets 0.
    float GetFarClipPlan(int cameraNumber) const;

    static void Describe(Description<MultiCamerasConfig>& type);
};

/// Several cameras that act as one: the main camera draws what is near, and the others draw further slices of the view
/// into ever smaller pictures. Its object's pose is the game camera's.
class MultiCamera : public Component {
public:
    std::vector<Ref<engine::Camera>> Cameras;  ///< the main one first
    Ref<Object> screen;                        ///< a quad at the main camera's far end that shows the others' pictures

    engine::Camera& MainCamera() const;

    float FieldOfView() const { return MainCamera().FieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return MainCamera().NearClip; }
    void SetNearClipPlane(float distance) { MainCamera().NearClip = distance; }
    float FarClipPlane() const { return LastCamera().FarClip; }
    /// Shares the distance out, and puts the near plane back to its default.
    void SetCameraFarClipPlan(float distance);

    engine::ClearMode ClearFlags() const { return LastCamera().Clear; }
    void SetClearFlags(engine::ClearMode mode) { LastCamera().Clear = mode; }
    Color BackgroundColor() const { return LastCamera().Background; }
    void SetBackgroundColor(Color color) { LastCamera().Background = color; }

    bool Orthographic() const { return MainCamera().Orthographic; }
    void SetOrthographic(bool on) { MainCamera().Orthographic = on; }
    float OrthographicSize() const { return MainCamera().OrthographicSize; }
    void SetOrthographicSize(float size) { MainCamera().OrthographicSize = size; }

    std::array<engine::Plane, 6> CalculateFrustumPlanes() const { return MainCamera().Frustum().Planes; }
    engine::Ray ScreenPointToRay(Vec2 point) const { return MainCamera().ScreenRay(point); }
    engine::Ray ScreenPointToRay(Vec3 point) const { return ScreenPointToRay(point.XY()); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return MainCamera().WorldToScreen(point); }

    void SetMultiCamerasConfig(Ref<MultiCamerasConfig> config);
    /// Uses the main camera alone.
    void SetDefaultCamera();
    void SetUpTargetTextures();
    /// Whether there are cameras, and none of them is missing.
    bool CheckCameras() const;

    static void Describe(Description<MultiCamera>& type);

private:
    void OnCreate() override;

    engine::Camera& LastCamera() const;
    void UseCameras(int count);
    void FitScreen();

    int activeCamerasNumber_ = 1;
    Ref<MultiCamerasConfig> lastConfig_;
};

}  // namespace game
