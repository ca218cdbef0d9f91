#pragma once

#include <optional>
#include <string>

#include "game/camera_input/config/param.h"
#include "game/camera_input/effects/camera_effect.h"
#include "game/camera_input/modes/mode_type.h"
#include "game/prelude.h"

namespace game {

/// Makes the collider on its object set off camera events.
class CameraTrigger : public Component {};

/// Changes the camera while a CameraTrigger is inside its volume, and restores it on exit or after a time.
class CameraEvent : public Component {
public:
    enum class EventType {
        Effect,         ///< plays CameraEffect
        ConfigParam,    ///< sets the parameter StringParam0 of the present configuration mode
        ConfigMode,     ///< selects the configuration mode StringParam0
        LookAt,         ///< notes the camera mode, to name its default configuration on restoring
        CustomMessage,  ///< calls StringParam0 on CustomObject, and StringParam1 on restoring
    };

    EventType Type = EventType::Effect;
    std::string StringParam0;
    std::string StringParam1;  ///< also the value of a String or Selection parameter
    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    Ref<Object> CustomObject;

    camera::ConfigValue ConfigParamValueType = camera::ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    Vec2 ConfigParamVector2;
    Vec3 ConfigParamVector3;
    bool SmoothFloatParams = false;  ///< numbers and vectors ease in and out
    float SmoothTimeout = 0;         ///< seconds

    /// LookAt needs at least one of the two flags, and the object of each that is set.
    bool LookAtFrom = false;
    bool LookAtTo = false;
    Ref<Object> LookAtFromObject;
    Ref<Object> LookAtToObject;
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;  ///< seconds after anything last entered

    static void Describe(Description<CameraEvent>& type);

private:
    struct ParamValue {
        std::string Mode;
        camera::Param Value;
    };

    struct Tween {
        camera::Param From;
        ParamValue To;
        float Elapsed = 0;
    };

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void Apply();
    void Restore();
    void ApplyParam();
    void ApplyConfigMode();
    bool HasLookAtObjects() const;
    void Send(const std::string& method) const;

    /// The parameter as the active camera's configuration stores it, if it has one of the expected kind.
    camera::Param* Stored(const std::string& mode) const;
    camera::Param WithOwnValue(camera::Param param) const;
    void SetParam(ParamValue value);
    void AdvanceTween();

    Ref<engine::Collider> cameraTrigger_;  ///< what set off the running event
    float restorationTimeout_ = 0;
    std::optional<ParamValue> oldParam_;
    std::optional<std::string> oldConfigMode_;
    std::optional<Modes::Type> oldCameraMode_;
    std::optional<Tween> tween_;
};

}  // namespace game
