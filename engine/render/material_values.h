#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_fwd.h"

namespace engine {

class Texture;
struct Surface;

/// The named values that drawing reads. Others are kept and can be read back.
inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kTintColor = "_ColorTint";  ///< only on a mesh's tintable vertices
inline constexpr std::string_view kEmissionColor = "_Emission";
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kLineProgress = "_Progress";  ///< the share of a line that is drawn

/// A texture, and how it lies on a surface.
struct TextureSlot {
    Ref<engine::Texture> Texture;
    Vec2 Scale = Vec2::One();
    Vec2 Offset;
    Vec2 Drift;  ///< added to the offset in each second of game time

    static void Describe(Description<TextureSlot>& type);
};

/// Colours, numbers and textures by name: those of a material, or those that one renderer overrides.
class MaterialValues {
public:
    Color GetColor(std::string_view name, Color absent = Color::White()) const;
    void SetColor(std::string_view name, Color color) { colors_[std::string(name)] = color; }

    float GetFloat(std::string_view name, float absent = 0) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }

    Vec4 GetVector(std::string_view name, Vec4 absent = {}) const;
    void SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }

    /// Makes the slot when there is none.
    TextureSlot& Slot(std::string_view name = kMainTexture) { return textures_[std::string(name)]; }

    /// Writes the values that are set, and that drawing knows, into the surface.
    void ApplyTo(Surface& surface) const;

    static void Describe(Description<MaterialValues>& type);

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
