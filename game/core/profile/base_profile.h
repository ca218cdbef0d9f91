#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "engine/storage/preferences.h"
#include "game/core/profile/zarvo_serializier.h"

namespace game {

/// The names are the profile keys of the settings that a new game keeps.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

/// The player's save profile: typed values by key, kept as JSON text in the preferences and written through at once.
class BaseProfile {
public:
    static constexpr std::string_view SerializationPrefix = "v1_3_";
    static constexpr std::string_view ArrayLengthInteline = "Length";

    class NullValueStoredExeption : public engine::Error {
    public:
        using Error::Error;
    };

    template <class T>
    static void StoreValue(const T& value, std::string_view key) {
        StoreText(ZarvoSerializier::JSONSerialize(value), key);
    }

    /// The stored value. Where none is readable the default is stored, and returned.
    template <class T>
    static T ResolveValue(std::string_view key, T defaultValue) {
        if (std::optional<T> stored = Read<T>(key)) return *std::move(stored);
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// The stored value. Where none is readable that is logged, and the result is the type's zero.
    template <class T>
    static T ResolveValueWitoutDefault(std::string_view key) {
        if (std::optional<T> stored = Read<T>(key)) return *std::move(stored);
        // Nothing stored yet, as on a first start, is no failure; a stored value that cannot be read is damage.
        if (StoredText(key)) ReportUnreadable(key);
        return T{};
    }

    /// The stored value. Throws NullValueStoredExeption where none is readable.
    template <class T>
    static T GetValue(std::string_view key) {
        if (std::optional<T> stored = Read<T>(key)) return *std::move(stored);
        throw NullValueStoredExeption("nothing readable is stored under {}", key);
    }

    /// The stored value, or nothing where none is readable: a value of another kind counts as absent.
    template <class T>
    static std::optional<T> FindValue(std::string_view key) {
        return Read<T>(key);
    }

    static bool HasKey(std::string_view key);
    /// Reaches the disk with the next save.
    static void ClearValue(std::string_view key);

    // An array is its length and one value for each element. Each of these operations lands whole or not at all.

    template <class T>
    static void StoreArray(const std::vector<T>& array, std::string_view key) {
        const engine::Preferences::Batch batch;
        const int length = static_cast<int>(array.size());
        StoreValue(length, LengthKey(key));
        for (int i = 0; i < length; ++i) StoreValue<T>(array[i], ElementKey(key, i));
    }

    /// Empty when none is stored. An unreadable element becomes the type's zero.
    template <class T>
    static std::vector<T> ResolveArray(std::string_view key) {
        const engine::Preferences::Batch batch;
        std::vector<T> array;
        for (int i = 0, length = ResolveLength(key); i < length; ++i) {
            array.push_back(ResolveValue(ElementKey(key, i), T{}));
        }
        return array;
    }

    template <class T>
    static void StoreLastElementOfArray(const T& value, std::string_view key) {
        const engine::Preferences::Batch batch;
        const int length = ResolveLength(key);
        StoreValue(length + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, length));
    }

    static void ClearArray(std::string_view key);

    /// Deletes every preference, those outside the profile included.
    static void ClearProfile();
    /// Forgets the progress that a new game starts without.
    static void ClearBaseProfileWithoutSystemSettings();
    /// Has a new game run `clear`. Each system that keeps progress here signs up once, at namespace scope, so that
    /// the profile needs to know none of them.
    static bool KeepsProgress(void (*clear)());
    /// Clears the keys that the members of an enum name.
    template <class Keys>
    static void ClearValuesNamedBy() {
        for (const auto& member : engine::EnumOf<Keys>().Members()) ClearValue(member.Name);
    }

    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static bool SkipTraining();
    static void SetSkipTraining(bool skip);

private:
    static constexpr std::string_view kSkipTrainingKey = "SkipTraining";

    template <class T>
    static std::optional<T> Read(std::string_view key) {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return std::nullopt;
        try {
            return ZarvoSerializier::JSONDeserialize<T>(*text);
        } catch (const engine::Error& error) {
            ReportDamaged(key, error);
            return std::nullopt;
        }
    }

    /// Nothing for an absent key or a stored null.
    static std::optional<std::string> StoredText(std::string_view key);
    static void StoreText(std::string_view text, std::string_view key);
    static void ReportUnreadable(std::string_view key);
    /// Warns, once a run for each key, of a stored value that is no value of the kind asked for.
    static void ReportDamaged(std::string_view key, const engine::Error& error);

    static int ResolveLength(std::string_view key);
    static std::string LengthKey(std::string_view key);
    static std::string ElementKey(std::string_view key, int index);
};

}  // namespace game
