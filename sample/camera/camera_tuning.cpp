#include "sample/camera/camera_tuning.h"

#include "engine/content/text_asset.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/config/config_modes.h"
#include "sample/prelude.h"

namespace sample {
namespace {

namespace modes = game::camera::config_modes;

using camera::NamedList;
using camera::ParamSet;
using Range = camera::RangeParam;

/// An active mode's blend runs at twice the clock, so this takes a quarter of a second.
constexpr float kBlendSeconds = 0.5f;
/// How much larger than the hero a model is that the big third-person camera frames.
constexpr float kBigModelSize = 2;

struct View {
    float FieldOfView;
    float Distance;
    Vec3 LookAt;  ///< from the target's feet: right, up and ahead
};

/// The same view of a model that much larger.
View Sized(View view, float size) {
    view.Distance *= size;
    view.LookAt = view.LookAt * size;
    return view;
}

ParamSet Framing(const View& view) {
    return {{"FOV", Range{view.FieldOfView, 20, 100}},
            {"Distance", Range{view.Distance, 0, 30}},
            {"TargetOffset", view.LookAt}};
}

/// Pitches are degrees, positive down.
ParamSet Pitched(const View& view, float pitch) {
    return Framing(view).With({
        {"DefaultYRotation", Range{pitch, -80, 80}},
        {"RotationYMax", Range{70, 0, 80}},
        {"RotationYMin", Range{-60, -80, 0}},
    });
}

ParamSet Turning(float slowest, float acceleration) {
    return {
        {"WhenRotateSpeed", Range{10, 0, 300}},
        {"AutoTurnMinSpeed", Range{slowest, 0.1f, 720}},
        {"AutoTurnAcceleration", Range{acceleration, 1, 1000}},
        {"SpeedRollback", Range{0.01f, 0.001f, 1}},
    };
}

void Publish(const std::string& configClass, NamedList<ParamSet> modes) {
    camera::ConfigTable table{std::move(modes)};
    for (const auto& [mode, params] : table.Params) table.Transitions[mode] = kBlendSeconds;
    SharedAsset<JsonTextAsset>(std::string(camera::Config::ResourceDirRel) + configClass,
                               [&](JsonTextAsset& file) { file.Text = table.ToJson(); });
}

/// The camera looks over the head or past the shoulder, so that the hero never hides what the crosshair is on. It
/// rests nearly level, so that a shot without any aiming finds somebody standing ahead.
NamedList<ParamSet> OnFoot(float size) {
    const ParamSet steadyHand{{"RotationSpeedX", Range{4.5f, 0, 10}}, {"RotationSpeedY", Range{3, 0, 10}}};
    const ParamSet levelsOut{{"AutoYRotation", Range{0.15f, 0, 1}}};
    return {
        {modes::kDefault, Pitched(Sized({60, 4.8f, {0.4f, 2.1f, 0}}, size), 3).With(levelsOut)},
        {modes::kCrouch, Pitched(Sized({60, 3.8f, {0.4f, 1.6f, 0}}, size), 3)},
        {modes::kAim, Pitched(Sized({40, 3.6f, {0.6f, 1.85f, 0}}, size), 2).With(steadyHand)},
        {modes::kMeleeAim, Pitched(Sized({56, 4.4f, {0.5f, 1.9f, 0}}, size), 3)},
        {modes::kSprint, Pitched(Sized({68, 4.6f, {0.2f, 2.1f, 0}}, size), 4).With(levelsOut)},
        {modes::kRagdoll, Pitched(Sized({60, 5, {0, 0.6f, 0}}, size), 25)},
        {modes::kWallClimb, Pitched(Sized({65, 6, {0, 1.4f, 0}}, size), -8)},
        {modes::kBigFoot, Pitched(Sized({60, 10, {0, 4, 0}}, size), 12)},
        {modes::kMechSpider, Pitched(Sized({60, 10, {0, 3, 0}}, size), 16)},
        {modes::kSuperFly, Pitched(Sized({65, 5.5f, {0, 2.2f, 0}}, size), 0)},
        {modes::kSuperFlySprint, Pitched(Sized({76, 3.2f, {0, 1.7f, 0}}, size), 0)},
        {modes::kSuperFlyNearWalls, Framing(Sized({65, 5, {0, 1.6f, 0}}, size))},
    };
}

NamedList<ParamSet> Driving() {
    const ParamSet turning = Turning(60, 160);
    return {
        {modes::kDefault, Pitched({62, 6.6f, {0, 1.3f, 0}}, 9).With(turning)},
        {modes::kBike, Pitched({62, 4.8f, {0, 1.5f, 0}}, 11).With(turning)},
        {modes::kTank, Pitched({60, 10, {0, 3, 0}}, 10).With(turning)},
        {modes::kHelicopter, Pitched({62, 13, {0, 3, 0}}, 14).With(turning)},
        {modes::kAircraft, Pitched({65, 15, {0, 3, 0}}, 8).With(turning)},
    };
}

NamedList<ParamSet> Flying() {
    const ParamSet params = Framing({68, 5, {0.8f, 2.2f, 0}}).With(Turning(30, 60));
    return {{modes::kDefault, params}, {modes::kGlide, params}};
}

/// The camera ducks in front of a wall at once, and backs out gently.
NamedList<ParamSet> Colliding() {
    const ParamSet params{
        {"ClipSpeed", Range{0.7f, 0, 1}},         {"ReturnSpeed", Range{0.1f, 0, 1}},
        {"RaycastTolerance", Range{0.35f, 0, 1}}, {"TargetSphereRadius", Range{0.25f, 0, 1}},
        {"NearClipPlane", Range{0.25f, 0, 1}},
    };
    return {{modes::kDefault, params}, {modes::kTransformer, params}};
}

}  // namespace

void PublishCameraTuning() {
    Publish("ThirdPersonConfig", OnFoot(1));
    Publish("ThirdPersonConfigBIG", OnFoot(kBigModelSize));
    Publish("CarConfig", Driving());
    Publish("FlyConfig", Flying());
    Publish("DeadConfig", {{modes::kDefault, Framing({55, 5.5f, {0, 0.4f, 0}})}});
    Publish("CollisionConfig", Colliding());
}

}  // namespace sample
