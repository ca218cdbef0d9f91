/*
 * Loads, stores and blends the parameters of a camera. Params holds the stored values of each
 * mode, and currParams_ the mix that the getters without a mode read for numbers and vectors.
 * SetCameraMode freezes the mix in oldParams_, and Blend then moves currParams_ from there to the
 * selected mode over that mode's transition time. Loading lays a tuned file, or else the resource,
 * over Defaults().
 */
#include "game/camera_input/config/config.h"

#include "engine/base/checked.h"
#include "engine/base/type_name.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/description.h"
#include "engine/services/data_file.h"
#include "game/core/maths/math.h"
#include "game/core/tools/io.h"

namespace game::camera {

namespace {

// Given for an unknown mode or key, so GetFloat with a mode yields -1 there instead of throwing.
constexpr RangeParam kMissingRange{-1, -1, -1};
constexpr std::string_view kResourceDir = "Prefabs/Managers/GameCamera/Resources/Config/";

}  // namespace

void Config::Describe(Description<Config>& type) {
    type.Field("ResourceAsset", &Config::ResourceAsset);
}

// The built-in values and transition times go in first, since the override changes just what it
// names. currentMode_ is set after Deserialize, so when the first load throws it stays empty and
// EnsureLoaded tries again.
void Config::LoadDefault() {
    Params = Defaults();
    Transitions = {};
    for (const auto& [mode, params] : Params) Transitions[mode] = kDefaultTransitionSeconds;
    Deserialize(DefaultConfigPath());

    currentMode_ = kDefaultMode;
    currParams_ = oldParams_ = Params.At(kDefaultMode);
}

void Config::EnsureLoaded() {
    if (currentMode_.empty()) LoadDefault();
}

bool Config::SetCameraMode(Name mode) {
    if (mode == currentMode_ || !Params.Find(mode)) return false;
    std::string newMode(mode);
    // Listeners run while GetCurrentMode still gives the old mode.
    TransitionStartCallback.Raise(currentMode_, newMode);
    currentMode_ = std::move(newMode);
    transitionTime_ = 0;
    // Starting from the mix avoids a jump when a blend is cut short: a value that has got from 60
    // to 50 on its way to 40 goes on from 50.
    oldParams_ = currParams_;
    return true;
}

float Config::GetTransitionTime(Name mode) const {
    // For example, 0.1 s into a transition of 0.25 s gives 0.4.
    return Math::NormalizeValueInRange(transitionTime_, 0, Transitions.At(mode));
}

void Config::Blend() {
    transitionTime_ += Time::Delta();
    const float t = GetTransitionTime(currentMode_);
    if (t > 0 && t < 1) TransitCallback.Raise(currentMode_, t);

    const ParamSet& target = Params.At(currentMode_);
    size_t place = 0;
    for (auto& [key, param] : currParams_) {
        // A key that the selected mode lacks keeps its value; place still advances, so that it
        // stays in step with currParams_.
        if (const Param* goal = target.FindNear(place, key)) {
            Interpolate(param, oldParams_.AtNear(place, key), *goal, t);
        }
        ++place;
    }
}

// Null for an unknown mode, an unknown key or a value of another type; get_if passes on the null
// that Find gives for a missing key.
template <class T>
const T* Config::Stored(Name mode, Name key) const {
    const ParamSet* params = Params.Find(mode);
    return params ? std::get_if<T>(params->Find(key)) : nullptr;
}

template <class T>
T* Config::Stored(Name mode, Name key) {
    return const_cast<T*>(std::as_const(*this).Stored<T>(mode, key));
}

bool Config::GetBool(Name mode, Name key) const {
    const auto* stored = Stored<bool>(mode, key);
    return stored && *stored;
}

void Config::SetBool(Name mode, Name key, bool value) {
    if (auto* stored = Stored<bool>(mode, key)) *stored = value;
}

RangeParam Config::GetRange(Name mode, Name key) const {
    const auto* stored = Stored<RangeParam>(mode, key);
    return stored ? *stored : kMissingRange;
}

void Config::SetFloat(Name mode, Name key, float value) {
    if (auto* stored = Stored<RangeParam>(mode, key)) stored->value = value;
}

Vec3 Config::GetVector3(Name mode, Name key) const {
    const auto* stored = Stored<Vec3>(mode, key);
    return stored ? *stored : Vec3{};
}

void Config::SetVector3(Name mode, Name key, Vec3 value) {
    if (auto* stored = Stored<Vec3>(mode, key)) *stored = value;
}

Vec2 Config::GetVector2(Name mode, Name key) const {
    const auto* stored = Stored<Vec2>(mode, key);
    return stored ? *stored : Vec2{};
}

void Config::SetVector2(Name mode, Name key, Vec2 value) {
    if (auto* stored = Stored<Vec2>(mode, key)) *stored = value;
}

std::optional<Config::Name> Config::GetString(Name mode, Name key) const {
    const auto* stored = Stored<std::string>(mode, key);
    return stored ? std::optional<Name>(*stored) : std::nullopt;
}

void Config::SetString(Name mode, Name key, std::string value) {
    if (auto* stored = Stored<std::string>(mode, key)) *stored = std::move(value);
}

std::optional<Config::Name> Config::GetSelection(Name mode, Name key) const {
    const auto* stored = Stored<SelectionParam>(mode, key);
    return stored ? std::optional<Name>(engine::At(stored->options, stored->index)) : std::nullopt;
}

void Config::SetSelection(Name mode, Name key, int index) {
    if (auto* stored = Stored<SelectionParam>(mode, key)) stored->index = index;
}

void Config::SetSelection(Name mode, Name key, Name option) {
    const auto* stored = Stored<SelectionParam>(mode, key);
    // An option that is not in the list leaves the selection as it was.
    if (const int index = stored ? stored->Find(option) : -1; index >= 0) SetSelection(mode, key, index);
}

std::string Config::DefaultConfigPath() const {
    // typeid(*this) names the derived class, so each kind of configuration has a file of its own.
    return engine::DataFilePath(fmt::format("{}{}.json", kResourceDir, engine::ShortName(typeid(*this))));
}

void Config::Serialize(const std::string& file) const {
    IO::WriteTextFile(file, ToJson());
}

void Config::Deserialize(const std::string& file) {
    std::string text = IO::ReadTextFile(file).value_or("");
    std::string source = file;
    // A missing file and an empty one both lead to the resource; without text there either, the
    // values stay as they are.
    if (text.empty()) {
        if (!ResourceAsset) RefreshResourceAsset();
        if (!ResourceAsset || ResourceAsset->Text.empty()) return;
        text = ResourceAsset->Text;
        source = ResourceAsset->ResourcePath();
    }
    try {
        Override(text);
    } catch (const engine::Error& error) {
        throw engine::InputError("{}: {}", source, error.what());
    }
}

void Config::RefreshResourceAsset() {
    ResourceAsset =
        engine::Resources::Find<engine::TextAsset>(std::string(ResourceDirRel) + engine::ShortName(typeid(*this)));
}

void Config::DeleteMode(Name mode) {
    Params.Remove(mode);
    Transitions.Remove(mode);
    // shownModes_ counts places in Params, which shift when a mode goes, so it returns to showing
    // all.
    shownModes_ = 0;
}

}  // namespace game::camera
