/*
 * Changes the camera when a collider with a CameraTrigger enters, and can undo the change later.
 * Entry calls Apply, which acts by Type and records the old value where there is one to bring
 * back. Restore runs on exit or when the countdown in OnFrame ends, as the restore flags choose.
 * Parameter changes go through SetParam, which writes them at once or starts a tween that OnFrame
 * advances. cameraTrigger_ holds the collider being served and so marks the event as applied.
 */
#include "game/camera_input/events/camera_event.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/scene/wire.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/core/maths/interpolation.h"

namespace game {

using camera::ConfigValue;
using camera::Param;
using camera::RangeParam;

namespace {

Ref<camera::Config> ActiveConfig() {
    const auto mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode ? mode->Configuration() : nullptr;
}

/// Both are of one kind. Kinds that cannot be eased take the new value at once.
Param Eased(const Param& from, Param to, float t) {
    if (auto* range = std::get_if<RangeParam>(&to)) {
        range->value = Interpolation::LerpS(std::get<RangeParam>(from).value, range->value, t);
    }
    if (auto* vector = std::get_if<Vec2>(&to)) *vector = Interpolation::LerpS(std::get<Vec2>(from), *vector, t);
    if (auto* vector = std::get_if<Vec3>(&to)) *vector = Interpolation::LerpS(std::get<Vec3>(from), *vector, t);
    return to;
}

}  // namespace

ENGINE_TYPE(CameraTrigger);
ENGINE_TYPE(CameraEvent);

void CameraEvent::Describe(Description<CameraEvent>& type) {
    type.Field("Type", &CameraEvent::Type)
        .Field("StringParam0", &CameraEvent::StringParam0)
        .Field("StringParam1", &CameraEvent::StringParam1)
        .Field("CameraEffect", &CameraEvent::CameraEffect)
        .Field("CustomObject", &CameraEvent::CustomObject)
        .Field("ConfigParamValueType", &CameraEvent::ConfigParamValueType)
        .Field("ConfigParamBool", &CameraEvent::ConfigParamBool)
        .Field("ConfigParamFloat", &CameraEvent::ConfigParamFloat)
        .Field("ConfigParamVector2", &CameraEvent::ConfigParamVector2)
        .Field("ConfigParamVector3", &CameraEvent::ConfigParamVector3)
        .Field("SmoothFloatParams", &CameraEvent::SmoothFloatParams)
        .Field("SmoothTimeout", &CameraEvent::SmoothTimeout)
        .Field("LookAtFrom", &CameraEvent::LookAtFrom)
        .Field("LookAtTo", &CameraEvent::LookAtTo)
        .Field("LookAtFromObject", &CameraEvent::LookAtFromObject)
        .Field("LookAtToObject", &CameraEvent::LookAtToObject)
        .Field("RestoreConfiguration", &CameraEvent::RestoreConfiguration)
        .Field("RestoreConfigurationName", &CameraEvent::RestoreConfigurationName)
        .Field("RestoreOnExit", &CameraEvent::RestoreOnExit)
        .Field("RestoreOnTimeout", &CameraEvent::RestoreOnTimeout)
        .Field("RestoreTimeout", &CameraEvent::RestoreTimeout);
}

void CameraEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.Host().Find<CameraTrigger>()) {
        // A second trigger is ignored while the first is held, so the value set by this event
        // isn't recorded as the original.
        if (cameraTrigger_) return;
        cameraTrigger_ = other;
        Apply();
    }
    restorationTimeout_ = RestoreTimeout;
}

void CameraEvent::OnTriggerExit(engine::Collider& other) {
    if (RestoreOnExit && cameraTrigger_.Get() == &other) Restore();
    // Without a way to restore, the trigger is let go here so that the event can apply again at
    // the next entry. With RestoreOnTimeout it is kept, and the countdown goes on after the exit.
    if (!RestoreOnExit && !RestoreOnTimeout) cameraTrigger_ = nullptr;
}

void CameraEvent::OnFrame() {
    // This comes before the test for a trigger because Restore clears the trigger and may then
    // start the tween that eases the value back.
    if (tween_) AdvanceTween();
    if (!cameraTrigger_ || !RestoreOnTimeout) return;
    restorationTimeout_ -= Time::Delta();
    if (restorationTimeout_ < 0) Restore();
}

void CameraEvent::Apply() {
    switch (Type) {
        case EventType::Effect: EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam: ApplyParam(); break;
        case EventType::ConfigMode: ApplyConfigMode(); break;
        case EventType::LookAt:
            if (HasLookAtObjects()) oldCameraMode_ = CameraManager::Instance()->GetCurrentCameraMode()->Kind();
            break;
        case EventType::CustomMessage: Send(StringParam0); break;
    }
}

void CameraEvent::Restore() {
    cameraTrigger_ = nullptr;
    if (oldParam_) SetParam(*oldParam_);
    if (const auto config = ActiveConfig(); config && oldConfigMode_) config->SetCameraMode(*oldConfigMode_);
    if (oldCameraMode_ && RestoreConfiguration && !RestoreConfigurationName.empty()) {
        CameraManager::Instance()->SetDefaultConfiguration(*oldCameraMode_, RestoreConfigurationName);
    }
    if (Type == EventType::CustomMessage) Send(StringParam1);
}

void CameraEvent::ApplyParam() {
    // Cleared first, so that a failed lookup below leaves Restore nothing to put back from an
    // earlier entry.
    oldParam_.reset();
    const auto config = ActiveConfig();
    if (!config) return;
    const std::string& mode = config->GetCurrentMode();

    // Entering again while the value still eases back must not take the half-way value for the original.
    const std::optional<Tween> easingBack = tween_;
    if (easingBack && easingBack->To.Mode != mode) {
        // The mode has changed since, so the old tween is ended at once: with Elapsed at its
        // limit, AdvanceTween writes the final value and drops the tween.
        tween_->Elapsed = SmoothTimeout;
        AdvanceTween();
    }
    const Param* stored = Stored(mode);
    if (!stored) return;
    // With an original of 60 and a value that has eased back from 40 to 50, this records 60.
    oldParam_ = tween_ ? easingBack->To : ParamValue{mode, *stored};
    SetParam({mode, WithOwnValue(*stored)});
}

void CameraEvent::ApplyConfigMode() {
    oldConfigMode_.reset();
    const auto config = ActiveConfig();
    if (!config) return;
    // The name is copied before the switch, which changes the current mode, and is kept only if
    // SetCameraMode returns true.
    std::string before = config->GetCurrentMode();
    if (config->SetCameraMode(StringParam0)) oldConfigMode_ = std::move(before);
}

bool CameraEvent::HasLookAtObjects() const {
    // At least one end must be chosen, and each chosen end needs its object: LookAtFrom without
    // LookAtFromObject gives false, whatever the other end has.
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Send(const std::string& method) const {
    if (CustomObject && !method.empty()) engine::CallMethod(*CustomObject, method);
}

Param* CameraEvent::Stored(const std::string& mode) const {
    const auto config = ActiveConfig();
    camera::ParamSet* params = config ? config->Params.Find(mode) : nullptr;
    Param* param = params ? params->Find(StringParam0) : nullptr;
    // The cast needs ConfigValue to list the kinds in the order of the variant's alternatives. The
    // test also guards the std::get calls in WithOwnValue, which would throw on another kind.
    return param && static_cast<ConfigValue>(param->index()) == ConfigParamValueType ? param : nullptr;
}

Param CameraEvent::WithOwnValue(Param param) const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return ConfigParamBool;
        case ConfigValue::Vector3: return ConfigParamVector3;
        case ConfigValue::Vector2: return ConfigParamVector2;
        case ConfigValue::String: return StringParam1;
        case ConfigValue::Range: std::get<RangeParam>(param).value = ConfigParamFloat; break;
        case ConfigValue::Selection: {
            auto& selection = std::get<camera::SelectionParam>(param);
            // A name that isn't among the options leaves the selection as it was.
            if (const int index = selection.Find(StringParam1); index >= 0) selection.index = index;
        }
    }
    return param;
}

void CameraEvent::SetParam(ParamValue value) {
    Param* stored = Stored(value.Mode);
    if (!stored) return;
    // With SmoothFloatParams every kind goes through the tween, so even a bool changes in the next
    // AdvanceTween and not here.
    if (SmoothFloatParams) {
        tween_ = Tween{*stored, std::move(value)};
    } else {
        *stored = std::move(value.Value);
    }
}

void CameraEvent::AdvanceTween() {
    tween_->Elapsed += Time::Delta();
    // With a SmoothTimeout of 2, half a second gives a t of 0.25.
    const float t = Math::NormalizeValueInRange(tween_->Elapsed, 0, SmoothTimeout);
    // The parameter is looked up again each time; if the active configuration no longer has it,
    // nothing is written but the tween still runs out.
    if (Param* stored = Stored(tween_->To.Mode)) *stored = Eased(tween_->From, tween_->To.Value, t);
    if (t == 1) tween_.reset();
}

}  // namespace game
