/*
 * Builds the built-in camera parameters, as lists that map a mode name to a set of named values.
 * The free functions at the top make the sets that several configurations share, and With lays
 * changes over a copy, so a later layer wins where names meet. Each call to Defaults builds its
 * lists anew, and no call depends on an earlier one. A braced list that repeats a name throws,
 * whereas With and AllAlike replace the value already there.
 */
#include "game/camera_input/config/configs.h"

#include "engine/reflect/description.h"
#include "game/camera_input/config/config_modes.h"
#include "game/core/globals/tags.h"

namespace game::camera {

namespace {

using Range = RangeParam;
using Modes = NamedList<ParamSet>;

// A Range is written as value, minimum, maximum: here 60 within 20 to 100. These three are shared,
// so a change reaches each set that uses them.
constexpr Range kFieldOfView{60, 20, 100};
constexpr Range kYawSpeed{8, 0, 10};
constexpr Range kPitchSpeed{5, 0, 10};

// Gives each name its own copy of the set, in the order of the names. Assigning through operator[]
// means that a repeated name gives one entry and no error.
Modes AllAlike(std::initializer_list<std::string_view> names, const ParamSet& params) {
    Modes modes;
    for (const std::string_view name : names) modes[name] = params;
    return modes;
}

// The base for the third-person, car and fly modes, so an entry changed here reaches them all
// unless a later layer replaces it. The two RotationY limits start at the ends of their ranges, 80
// and -80, so within those ranges they can only be narrowed.
ParamSet Following() {
    return {
        {"FOV", kFieldOfView},
        {"Distance", Range{2, 0, 10}},
        {"RotationSpeedX", kYawSpeed},
        {"RotationSpeedY", kPitchSpeed},
        {"RotationYMax", Range{80, 0, 80}},
        {"RotationYMin", Range{-80, -80, 0}},
        {"TargetOffset", Vec3{}},
        {"FollowCoef", Range{1, 0, 10}},
        {"Spring", Range{0, 0, 1}},
        {"DefaultYRotation", Range{0, -80, 80}},
        {"AutoYRotation", Range{0, 0, 1}},
        {"DeadZone", Vec2{}},
    };
}

// None of these names occurs in Following, so With appends them after its entries and replaces
// nothing.
ParamSet Chasing() {
    return Following().With({
        {"WhenRotateSpeed", Range{20, 0, 300}},
        {"SpeedRollback", Range{0.03f, 0.001f, 1}},
        {"AutoResetTimeout", Range{1, 0, 360}},
        {"AutoTurnMinSpeed", Range{5, 0.1f, 720}},
        {"AutoTurnMaxSpeed", Range{180, 1, 720}},
        {"AutoTurnAcceleration", Range{1.1f, 1, 10}},
        {"AutoReset", true},
        {"Orthographic", false},
    });
}

// The order of firstModes decides the order of the result, because With replaces a present name in
// its place and appends only new ones. In both callers kAim is third: it first receives the
// standard set, then becomes the aiming set and stays third.
Modes ThirdPerson(std::initializer_list<std::string_view> firstModes) {
    const ParamSet standard = Following().With({{"Orthographic", false}});
    // With replaces the whole Range, so the limits 0 and 10 are repeated although only the value
    // changes, from 1 to 0.
    const ParamSet steady = standard.With({{"FollowCoef", Range{0, 0, 10}}});
    // Built on steady, so aiming has a FollowCoef of 0 as well as the narrower view of 40.
    const ParamSet aiming = steady.With({{"FOV", Range{40, 20, 100}}});
    return AllAlike(firstModes, standard)
        .With({
            {config_modes::kAim, aiming},
            {config_modes::kMeleeAim, aiming},
            {config_modes::kWallClimb, steady},
            {config_modes::kBigFoot, steady},
            {config_modes::kMechSpider, steady},
            {config_modes::kSuperFly, steady},
            {config_modes::kSuperFlySprint, steady},
            {config_modes::kSuperFlyNearWalls,
             steady.With({{"RotationYMax", Range{50, 0, 80}}, {"RotationYMin", Range{-50, -80, 0}}})},
        });
}

// The order of the layers matters: an entry in `own` may replace one of the zoom values, but not
// the three orthographic ones, which are laid on last.
ParamSet Overhead(const ParamSet& own) {
    const ParamSet zoom{
        {"FOV", kFieldOfView},
        {"Distance", Range{10, 0, 100}},
        {"DistanceMin", Range{2, 0, 100}},
        {"DistanceMax", Range{50, 0, 100}},
        {"ZoomSpeed", Range{0.5f, 0, 10}},
        {"EnableZoom", true},
    };
    return zoom.With(own).With(
        {{"Orthographic", false}, {"OrthoMin", Range{1, 0, 100}}, {"OrthoMax", Range{50, 0, 100}}});
}

}  // namespace

ENGINE_TYPE(ThirdPersonConfig);
ENGINE_TYPE(ThirdPersonConfigBIG);
ENGINE_TYPE(CarConfig);
ENGINE_TYPE(FlyConfig);
ENGINE_TYPE(CollisionConfig);
ENGINE_TYPE(DeadConfig);
ENGINE_TYPE(FPSConfig);
ENGINE_TYPE(DebugConfig);
ENGINE_TYPE(LookAtConfig);
ENGINE_TYPE(OrbitConfig);
ENGINE_TYPE(RPGConfig);
ENGINE_TYPE(RTSConfig);
ENGINE_TYPE(EmptyConfig);

Modes ThirdPersonConfig::Defaults() const {
    using namespace config_modes;
    return ThirdPerson({kDefault, kCrouch, kAim, kMeleeAim, kSprint, kRagdoll});
}

// Gives each mode the same parameters as ThirdPersonConfig, but kMeleeAim comes sixth instead of
// fourth. The order counts when lists are compared with == and when FindNear looks at a place
// first.
Modes ThirdPersonConfigBIG::Defaults() const {
    using namespace config_modes;
    return ThirdPerson({kDefault, kCrouch, kAim, kSprint, kRagdoll, kMeleeAim});
}

// Both replacements keep the value and raise the upper limit: Distance stays 2 but may reach 100
// instead of 10, and AutoTurnAcceleration stays 1.1 but may reach 1000 instead of 10.
Modes CarConfig::Defaults() const {
    return AllAlike({config_modes::kDefault, config_modes::kBike, config_modes::kTank, config_modes::kHelicopter,
                     config_modes::kAircraft},
                    Chasing().With({{"Distance", Range{2, 0, 100}}, {"AutoTurnAcceleration", Range{1.1f, 1, 1000}}}));
}

Modes FlyConfig::Defaults() const {
    ParamSet params = Chasing();
    // The entry comes from Following by way of Chasing. With can add or replace but not take away,
    // so the set is copied and then cut. Asking a fly mode for this name with At throws, and Find
    // returns null.
    params.Remove("DefaultYRotation");
    return AllAlike({config_modes::kDefault, config_modes::kGlide}, params);
}

Modes CollisionConfig::Defaults() const {
    // The selection starts at index 0, "Simple"; the index is a position, so reordering the
    // options changes which one it picks. The plain literal becomes the std::string alternative,
    // because turning a pointer into a bool is a narrowing conversion, which the variant rules
    // out.
    const ParamSet params{
        {"MinDistance", Range{0.5f, 0, 10}},
        {"ReturnSpeed", Range{0.4f, 0, 1}},
        {"ClipSpeed", Range{0.05f, 0, 1}},
        {"IgnoreCollisionTag", std::string(tags::kPlayer)},
        {"TransparentCollisionTag", "CameraTransparent"},
        {"TargetSphereRadius", Range{0.5f, 0, 1}},
        {"RaycastTolerance", Range{0.5f, 0, 1}},
        {"TargetClipSpeed", Range{0.1f, 0, 1}},
        {"ReturnTargetSpeed", Range{0.1f, 0, 1}},
        {"SphereCastRadius", Range{0.1f, 0, 1}},
        {"SphereCastTolerance", Range{0.5f, 0, 1}},
        {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
        {"ConeRadius", Vec2{0.5f, 1}},
        {"ConeSegments", Range{3, 3, 10}},
        {"HeadOffset", Range{1.6f, 0, 10}},
        {"NearClipPlane", Range{0.01f, 0, 1}},
    };
    return AllAlike({config_modes::kDefault, config_modes::kTransformer}, params);
}

Modes DeadConfig::Defaults() const {
    // RotationSpeed runs from -10 to 10, so unlike the yaw and pitch speeds it may be negative.
    const ParamSet params{
        {"FOV", kFieldOfView},       {"Distance", Range{2, 0, 10}}, {"RotationSpeed", Range{0.5f, -10, 10}},
        {"Angle", Range{50, 0, 80}}, {"TargetOffset", Vec3{}},      {"Collision", true},
        {"Orthographic", false},
    };
    return {{"Default", params}};
}

// Both modes start with equal sets. There is no Distance here, so code that reads parameters for
// several kinds of camera must not ask for it with At.
Modes FPSConfig::Defaults() const {
    const ParamSet params{
        {"FOV", kFieldOfView},
        {"RotationSpeedX", kYawSpeed},
        {"RotationSpeedY", kPitchSpeed},
        {"RotationYMax", Range{80, 0, 80}},
        {"RotationYMin", Range{-80, -80, 0}},
        {"TargetOffset", Vec3{}},
        {"Orthographic", false},
        {"HideTarget", true},
    };
    return AllAlike({"Default", "Crouch"}, params);
}

Modes DebugConfig::Defaults() const {
    const ParamSet params{
        {"FOV", kFieldOfView},           {"Orthographic", false},          {"RotationSpeedX", kYawSpeed},
        {"RotationSpeedY", kPitchSpeed}, {"MoveSpeed", Range{0.5f, 0, 1}},
    };
    return {{"Default", params}};
}

Modes LookAtConfig::Defaults() const {
    return {{"Default", {{"FOV", kFieldOfView}, {"InterpolateTarget", true}, {"Orthographic", false}}}};
}

Modes OrbitConfig::Defaults() const {
    // The pitch limits start at 90 and -90, ten further than in Following. The DragLimit entries
    // are plain vectors, which carry no limits for tuning as a Range does.
    const ParamSet params{
        {"FOV", kFieldOfView},
        {"ZoomSpeed", Range{2, 0, 10}},
        {"RotationSpeedX", kYawSpeed},
        {"RotationSpeedY", kPitchSpeed},
        {"PanSpeed", Range{1, 0, 10}},
        {"RotationYMax", Range{90, 0, 90}},
        {"RotationYMin", Range{-90, -90, 0}},
        {"DragLimits", false},
        {"DragLimitX", Vec2{-10, 10}},
        {"DragLimitY", Vec2{-10, 10}},
        {"DragLimitZ", Vec2{-10, 10}},
        {"DisablePan", false},
        {"DisableZoom", false},
        {"DisableRotation", false},
        {"TargetInterpolation", Range{0.5f, 0, 1}},
        {"Orthographic", false},
    };
    return {{"Default", params}};
}

Modes RPGConfig::Defaults() const {
    // The zoom entries come from Overhead, so Distance starts at 10, with DistanceMin at 2 and
    // DistanceMax at 50.
    const ParamSet params = Overhead({
        {"DefaultAngleX", Range{45, -180, 180}},
        {"EnableRotation", true},
        {"RotationSpeed", kYawSpeed},
        {"AngleY", Range{50, 0, 85}},
        {"AngleZoomMin", Range{50, 0, 85}},
        {"TargetOffset", Vec3{}},
        {"Spring", Range{0, 0, 1}},
        {"DeadZone", Vec2{}},
    });
    return AllAlike({"Default", "Interior"}, params);
}

Modes RTSConfig::Defaults() const {
    const ParamSet params = Overhead({
        {"EnableRotation", true},
        {"DefaultAngleX", Range{45, -180, 180}},
        {"RotationSpeed", kYawSpeed},
        {"GroundOffset", Range{0, -100, 100}},
        {"AngleY", Range{50, 0, 85}},
        {"AngleZoomMin", Range{50, 0, 85}},
        {"FollowTargetY", true},
        {"DraggingMove", true},
        {"ScreenBorderMove", true},
        {"ScreenBorderOffset", Range{10, 1, 500}},
        {"ScreenBorderSpeed", Range{1, 0, 10}},
        {"KeyMove", true},
        {"MoveSpeed", Range{1, 0, 10}},
        {"MapCenter", Vec2{}},
        {"MapSize", Vec2{100, 100}},
        {"SoftBorder", Range{5, 0, 20}},
        {"DisableHorizontal", false},
        {"DisableVertical", false},
        {"DragMomentum", Range{1, 0, 3}},
    });
    return {{"Default", params}};
}

Modes EmptyConfig::Defaults() const {
    // The single entry lets a lookup of "Orthographic" succeed in this mode too; At throws for any
    // other name.
    return {{"Default", {{"Orthographic", false}}}};
}

}  // namespace game::camera
