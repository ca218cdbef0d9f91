/*
 * Turns profile keys and JSON text into entries of the preferences. Keys get a common prefix on
 * the way in, and text is saved as soon as it is set. An array is spread over a length entry and
 * one entry for each element, and reads decide through one function what counts as absent.
 */
#include "game/core/profile/base_profile.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"

namespace game {
namespace {

using engine::EnumName;
using engine::Preferences;

/// A stored length beyond this is damage: no array of the game comes near it.
constexpr int kMaxArrayLength = 10'000;

// The key "SoundVolume" is stored as "v1_3_SoundVolume", so a different prefix would leave every
// value stored so far unfound.
std::string PreferenceKey(std::string_view key) {
    return std::string(BaseProfile::SerializationPrefix).append(key);
}

/// The keys whose damaged values were reported in this run.
engine::RunState<std::set<std::string, std::less<>>> reportedDamage;

}  // namespace

bool BaseProfile::HasKey(std::string_view key) {
    return Preferences::Has(PreferenceKey(key));
}

void BaseProfile::ClearValue(std::string_view key) {
    Preferences::Remove(PreferenceKey(key));
}

void BaseProfile::ClearArray(std::string_view key) {
    const Preferences::Batch batch;
    // The length is read before anything is removed, since it alone tells which elements exist:
    // with length 2, the entries ending in 0 and 1 go.
    for (int i = 0, length = ResolveLength(key); i < length; ++i) ClearValue(ElementKey(key, i));
    StoreValue(0, LengthKey(key));
}

void BaseProfile::ClearProfile() {
    Preferences::RemoveAll();
}

float BaseProfile::SoundVolume() {
    return ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0);
}

void BaseProfile::SetSoundVolume(float volume) {
    StoreValue<double>(volume, EnumName(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume() {
    return ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.0f);
}

void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, EnumName(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining() {
    return ResolveValue(kSkipTrainingKey, false);
}

void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, kSkipTrainingKey);
}

std::optional<std::string> BaseProfile::StoredText(std::string_view key) {
    std::string text = Preferences::GetString(PreferenceKey(key));
    // A stored JSON null counts as absent, but an empty string does not, because its JSON text is
    // two quotation marks.
    if (text.empty() || engine::Trim(text) == "null") return std::nullopt;
    return text;
}

void BaseProfile::StoreText(std::string_view text, std::string_view key) {
    Preferences::SetString(PreferenceKey(key), text);
    Preferences::Save();
}

void BaseProfile::ReportDamaged(std::string_view key, const engine::Error& error) {
    // The insertion is itself the test: emplace reports false for a key that is already in the
    // set.
    if (!reportedDamage->emplace(key).second) return;
    engine::Log::Warning("The saved value {} cannot be read, so it counts as absent: {}", PreferenceKey(key),
                         error.what());
}

void BaseProfile::ReportUnreadable(std::string_view key) {
    engine::Log::Warning("BaseProfile: Error loading value with key = {}", key);
}

int BaseProfile::ResolveLength(std::string_view key) {
    const int length = ResolveValue(LengthKey(key), 0);
    // A length of 10,000 still passes, while -1 or 10,001 is overwritten with 0, so that loops
    // over the array end at once and the next append starts at element 0.
    if (length >= 0 && length <= kMaxArrayLength) return length;
    StoreValue(0, LengthKey(key));
    return 0;
}

std::string BaseProfile::LengthKey(std::string_view key) {
    return std::string(key).append(ArrayLengthInteline);
}

std::string BaseProfile::ElementKey(std::string_view key, int index) {
    return std::string(key).append(std::to_string(index));
}

}  // namespace game
