/*
 * Assembles the whole camera tree on the first call and hands back the manager found in the scenes
 * on later ones. The rig carries the manager, the collision, the effects and two cameras, the
 * second of which films into a texture that the first sees on a quad. Each mode is an object of
 * its own beside the rig, with its tuning component next to it. The tuning files are published
 * before any of these components exist.
 */
#include "sample/camera/game_camera.h"

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/collision/transparency_manager.h"
#include "game/camera_input/config/configs.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/fall.h"
#include "game/camera_input/effects/fire_kick.h"
#include "game/camera_input/effects/head_swings.h"
#include "game/camera_input/effects/rumbles.h"
#include "game/camera_input/input/third_person_input.h"
#include "game/camera_input/modes/dead_camera_mode.h"
#include "game/camera_input/modes/fly_camera_mode.h"
#include "game/camera_input/modes/third_person_camera_mode.h"
#include "game/camera_input/modes/vehicle_camera_mode.h"
#include "game/core/bases/camera_instance.h"
#include "game/services/quality/quality_manager.h"
#include "sample/camera/camera_tuning.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

constexpr float kDrawDistance = 700;
constexpr LayerMask kSeenLayers = ~LayerMask::Of({layers::kMiniMap});
constexpr float kShakeSpeed = 1100;

Camera& AddCamera(Object& object) {
    Camera& camera = object.Add<Camera>();
    camera.FarClip = kDrawDistance;
    camera.Layers = kSeenLayers;
    return camera;
}

/// The second camera, and the quad on which the main one sees its picture.
void AddFarView(MultiCamera& rig) {
    Texture& picture = SharedAsset<Texture>("Camera/FarPicture", [](Texture& texture) { texture.Resize(4, 4); });
    Camera& camera = AddCamera(rig.Host().CreateChild("FarCamera"));
    // The picture has to be drawn before the main camera shows it, hence an order below zero.
    camera.Order = -1;
    camera.Target = picture;
    camera.SetEnabled(false);
    rig.Cameras.push_back(camera);

    Material& material = SharedAsset<Material>("Camera/FarScreen", [&](Material& made) {
        // The picture already holds lit and fogged colours; treating the quad the same way would
        // apply both twice.
        made.Lit = made.Fogged = false;
        made.Values.Slot().Texture = picture;
    });
    Mesh& quad = SharedMesh("FarScreen", [](MeshBuilder& mesh) {
        mesh.Picture({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    });
    rig.screen = rig.Host().CreateChild("FarScreen");
    rig.screen->SetLayer(layers::kUi);
    rig.screen->SetActive(false);
    // The quad is on the UI layer, so without this the far camera could film the screen that shows
    // its own picture.
    camera.Layers = camera.Layers & ~LayerMask::Of({layers::kUi});
    AddModel(*rig.screen, quad, material).Shadow = ShadowCasting::None;
}

MultiCamerasConfig& Split(const std::string& name, std::vector<float> shares) {
    return SharedAsset<MultiCamerasConfig>("Camera/" + name, [&](MultiCamerasConfig& config) {
        // Counted from the list, so the number of cameras can't disagree with the number of
        // shares.
        config.CamerasNumber = Count(shares);
        config.camerasFarClipPlans = shares;
    });
}

template <class Effect>
Effect& AddEffect(Object& rig, float length, float fadeIn, float fadeOut) {
    Effect& effect = rig.Add<Effect>();
    effect.Length = length;
    effect.FadeIn = fadeIn;
    effect.FadeOut = fadeOut;
    return effect;
}

template <class Effect>
Effect& AddSpringEffect(Object& rig, float distance) {
    // For a plain damped spring, critical damping with these values would be 2 * sqrt(80 * 1),
    // about 17.9; at 10 it swings past its rest before it settles.
    Effect& effect = AddEffect<Effect>(rig, 1, 0, 0.3f);
    effect.Mass = 1;
    effect.Strength = 80;
    effect.Damping = 10;
    effect.Distance = distance;
    return effect;
}

void AddEffects(Object& rig) {
    // Fall has no distance and gets a force over a few frames instead; the other two spring
    // effects get a negative distance.
    Fall& fall = AddSpringEffect<Fall>(rig, 0);
    fall.Force = 2;
    fall.ForceFrames = 4;
    AddSpringEffect<Stomp>(rig, -0.4f);

    auto& explosion = AddSpringEffect<ExplosionCFX>(rig, -0.6f);
    explosion.Size = 6;
    explosion.Speed = kShakeSpeed;

    FireKick& kick = AddEffect<FireKick>(rig, 0.22f, 0, 0);
    kick.KickTime = 0.04f;
    kick.KickAngle = 1;

    auto& earthquake = AddEffect<Earthquake>(rig, 2, 0.3f, 1);
    earthquake.Size = 4;
    earthquake.Speed = kShakeSpeed;
    auto& sprint = AddEffect<SprintShake>(rig, 1, 0.3f, 0.3f);
    sprint.Size = 0.8f;
    sprint.Speed = kShakeSpeed / 2;

    AddEffect<Yes>(rig, 1.2f, 0.2f, 0.4f).Angle = 4;
    AddEffect<No>(rig, 1.2f, 0.2f, 0.4f).Angle = 4;
}

CameraManager& AddRig(Object& root) {
    Object& rig = root.CreateChild("Rig", places::kStart.Ahead(-4) + Vec3::Up() * 2.5f);
    rig.SetTag(std::string(Camera::kMainTag));
    MultiCamera& cameras = rig.Add<MultiCamera>();
    rig.Add<camera::CollisionConfig>();
    rig.Add<CameraCollision>();
    rig.Add<EffectManager>();
    CameraManager& manager = rig.Add<CameraManager>();

    // This assignment replaces the list, so it must come before AddFarView, which appends: the
    // rig's own camera is first and the far one second.
    cameras.Cameras = {AddCamera(rig)};
    AddFarView(cameras);
    AddEffects(rig);
    manager.RigCamera = cameras;
    manager.OneCameraConfig = Split("OneCamera", {1});
    manager.TwoCamerasConfig = Split("TwoCameras", {0.3f, 0.7f});
    return manager;
}

template <class Mode, class Tuning>
Mode& AddMode(Object& root, std::string name) {
    Object& object = root.CreateChild(std::move(name));
    // The tuning goes on before the mode, so it is already on the object when the mode is added.
    object.Add<Tuning>();
    return object.Add<Mode>();
}

CameraMode& AddThirdPersonMode(Object& root) {
    auto& mode = AddMode<ThirdPersonCameraMode, camera::ThirdPersonConfig>(root, "ThirdPerson");
    mode.AutoResetTimeout = 2;
    mode.AutoResetSpeed = 0.15f;
    return mode;
}

}  // namespace

CameraManager& GameCamera() {
    // Without this check a second call would build another root with its own rig and input.
    if (const Ref<CameraManager> known = FindInScenes<CameraManager>()) return *known;
    PublishCameraTuning();

    Object& root = Object::Create(std::string(CameraInstance::RootName));
    root.Add<QualityManager>();
    Object& input = root.CreateChild("CameraInput");
    input.Add<InputManager>();
    input.Add<ThirdPersonInput>();

    CameraManager& manager = AddRig(root);
    // Part of the rig from the start, where its fades can be tuned, rather than made at the first see-through hit.
    root.CreateChild("TransparencyManager").Add<TransparencyManager>();
    // Only this mode is handed to the manager as the one to start with; the other three are just
    // put under the same root.
    manager.ActivateModeOnStart = AddThirdPersonMode(root);
    AddMode<VehicleCameraMode, camera::CarConfig>(root, "Vehicle");
    AddMode<FlyCameraMode, camera::FlyConfig>(root, "Fly");
    AddMode<DeadCameraMode, camera::DeadConfig>(root, "Dead");
    return manager;
}

}  // namespace sample
