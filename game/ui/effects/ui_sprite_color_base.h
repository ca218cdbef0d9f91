#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Graphic;
class Material;
class OverlayShader;
}  // namespace engine

namespace game {

/// Gives the UI graphic on its object a material of its own with the shader set here, and keeps the material's values
/// up to date each frame. Taken off, it gives the graphic back its own material.
class UISpriteColorBase : public Component {
public:
    Ref<engine::OverlayShader> m_Shader;

    static void Describe(Description<UISpriteColorBase>& type);

protected:
    virtual void Initialize() {}
    virtual void UpdateShader(engine::Material& material) = 0;

    Ref<engine::Graphic> uispriteRenderer;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool CreateMaterial();
    std::string Name() const;

    Ref<engine::Material> material;
    Ref<engine::Material> ownMaterial;  ///< the graphic's before
};

/// A band of light across a UI graphic.
class UIColorShine : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;  ///< 0 to 1 across the graphic
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

    static void Describe(Description<UIColorShine>& type);

private:
    void UpdateShader(engine::Material& material) override;
};

/// Drains a UI graphic's colours.
class UIColorBlackWhite : public UISpriteColorBase {
public:
    std::string m_MixColorPropertyName = "_MixFactor";
    float mixFactor = 0;  ///< 0 in colour, 1 in greys

    static void Describe(Description<UIColorBlackWhite>& type);

private:
    void UpdateShader(engine::Material& material) override;
};

}  // namespace game
