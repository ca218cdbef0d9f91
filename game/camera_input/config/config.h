#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/camera_input/config/config_table.h"

namespace engine {
class TextAsset;
}

namespace game::camera {

/// A camera's tuning numbers, as named configuration modes ("Default", "Aim", ...) between which it blends.
///
/// The getters that take a mode read its stored values and never fail; setters pass over an unknown mode or key.
/// GetFloat, GetVector3 and GetVector2 without a mode read the blended values, and throw on an unknown key.
class Config : public Component, public ConfigTable {
public:
    using Name = std::string_view;

    static constexpr Name ResourceDirRel = "Config/";

    /// Overrides the built-in values; by default the resource named after the class.
    Ref<engine::TextAsset> ResourceAsset;
    /// The mode being blended into and the progress, in every step of a blend.
    engine::Event<const std::string&, float> TransitCallback;
    /// The old mode and the new one.
    engine::Event<const std::string&, const std::string&> TransitionStartCallback;

    /// Starts over in "Default", from the built-in values and their override.
    void LoadDefault();
    /// Does so only if nothing is loaded yet: a mode is set up before its object first becomes active.
    void EnsureLoaded();

    /// Starts the blend into a mode. False when it is unknown or selected already.
    bool SetCameraMode(Name mode);
    const std::string& GetCurrentMode() const { return currentMode_; }
    /// The progress of the blend in 0..1, were it into that mode.
    float GetTransitionTime(Name mode) const;
    /// Advances the blend by the frame's time.
    void Blend();

    bool IsBool(Name key) const { return Params.At(currentMode_).Find(key); }
    bool GetBool(Name mode, Name key) const;
    bool GetBool(Name key) const { return GetBool(currentMode_, key); }
    void SetBool(Name mode, Name key, bool value);

    bool IsFloat(Name key) const { return currParams_.Find(key); }
    float GetFloat(Name mode, Name key) const { return GetRange(mode, key).value; }
    float GetFloat(Name key) const { return std::get<RangeParam>(currParams_.At(key)).value; }
    float GetFloatMin(Name mode, Name key) const { return GetRange(mode, key).min; }
    float GetFloatMin(Name key) const { return GetFloatMin(currentMode_, key); }
    float GetFloatMax(Name mode, Name key) const { return GetRange(mode, key).max; }
    float GetFloatMax(Name key) const { return GetFloatMax(currentMode_, key); }
    void SetFloat(Name mode, Name key, float value);

    bool IsVector3(Name key) const { return currParams_.Find(key); }
    Vec3 GetVector3(Name mode, Name key) const;
    Vec3 GetVector3(Name key) const { return std::get<Vec3>(currParams_.At(key)); }
    Vec3 GetVector3Direct(Name key) const { return GetVector3(currentMode_, key); }
    void SetVector3(Name mode, Name key, Vec3 value);

    Vec2 GetVector2(Name mode, Name key) const;
    Vec2 GetVector2(Name key) const { return std::get<Vec2>(currParams_.At(key)); }
    void SetVector2(Name mode, Name key, Vec2 value);

    /// The texts that these give last until the parameter changes.
    std::optional<Name> GetString(Name mode, Name key) const;
    std::optional<Name> GetString(Name key) const { return GetString(currentMode_, key); }
    void SetString(Name mode, Name key, std::string value);

    std::optional<Name> GetSelection(Name mode, Name key) const;
    std::optional<Name> GetSelection(Name key) const { return GetSelection(currentMode_, key); }
    void SetSelection(Name mode, Name key, int index);
    void SetSelection(Name mode, Name key, Name option);

    // Authoring

    /// Where a tuned copy is kept. When that file exists it is read in place of the resource.
    std::string DefaultConfigPath() const;
    void Serialize(const std::string& file) const;
    void Deserialize(const std::string& file);
    void RefreshResourceAsset();
    void DeleteMode(Name mode);

    void EnableLiveGUI(bool enable) { enableLiveGUI_ = enable; }
    /// Lays out the content of the live tuning window while that is enabled.
    void GUIWindow();

    static void Describe(Description<Config>& type);

private:
    /// The built-in modes, "Default" first. All have the same keys.
    virtual NamedList<ParamSet> Defaults() const = 0;

    void OnCreate() override { EnsureLoaded(); }
    void OnFrame() override { Blend(); }

    template <class T>
    const T* Stored(Name mode, Name key) const;
    template <class T>
    T* Stored(Name mode, Name key);
    RangeParam GetRange(Name mode, Name key) const;

    std::string currentMode_;
    float transitionTime_ = 0;  ///< seconds since the mode was selected
    ParamSet currParams_;
    ParamSet oldParams_;

    bool enableLiveGUI_ = false;
    bool showTransitions_ = false;
    int shownModes_ = 0;  ///< 0 for all, otherwise a mode's number from 1
};

}  // namespace game::camera
