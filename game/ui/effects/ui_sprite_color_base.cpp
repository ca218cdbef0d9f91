/*
 * Swaps a graphic's material for one made from m_Shader while the component is enabled. Enabling
 * finds the graphic, remembers its material and puts the new one in place; each frame the derived
 * class writes its values through UpdateShader; disabling puts the remembered material back. With
 * no graphic, no shader or an unsupported shader, the component warns and switches itself off.
 */
#include "game/ui/effects/ui_sprite_color_base.h"

#include "engine/base/type_name.h"
#include "engine/reflect/description.h"
#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"
#include "engine/ui/graphic.h"

namespace game {

ENGINE_TYPE(UIColorShine);
ENGINE_TYPE(UIColorBlackWhite);

void UISpriteColorBase::Describe(Description<UISpriteColorBase>& type) {
    type.Field("m_Shader", &UISpriteColorBase::m_Shader);
}

void UIColorShine::Describe(Description<UIColorShine>& type) {
    type.Extends<UISpriteColorBase>()
        .Field("m_LocationPropertyName", &UIColorShine::m_LocationPropertyName)
        .Field("m_ShineWidthPropertyName", &UIColorShine::m_ShineWidthPropertyName)
        .Field("m_EmissionPropertyName", &UIColorShine::m_EmissionPropertyName)
        .Field("shinePositon", &UIColorShine::shinePositon)
        .Field("shineWidth", &UIColorShine::shineWidth)
        .Field("shineEmission", &UIColorShine::shineEmission);
}

void UIColorBlackWhite::Describe(Description<UIColorBlackWhite>& type) {
    type.Extends<UISpriteColorBase>()
        .Field("m_MixColorPropertyName", &UIColorBlackWhite::m_MixColorPropertyName)
        .Field("mixFactor", &UIColorBlackWhite::mixFactor);
}

std::string UISpriteColorBase::Name() const {
    // typeid of the object, not of the pointer, gives the dynamic type, so warnings name the
    // derived class.
    return engine::ShortName(typeid(*this));
}

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Host().Find<engine::Graphic>();
    if (!uispriteRenderer) {
        Log::Warning("'{}' without UISpriteRenderer, disabled.", Name());
        return SetEnabled(false);
    }
    // Initialize runs only once the new material is on the graphic, so an override can count on
    // it.
    if (CreateMaterial()) Initialize();
}

bool UISpriteColorBase::CreateMaterial() {
    if (!m_Shader) {
        Log::Warning("Failed to load '{0}', {1} disabled.", "Shader", Name());
        SetEnabled(false);
        return false;
    }
    if (!m_Shader->IsSupported()) {
        Log::Warning("Shader '{0}' not supported, {1} disabled.", m_Shader->Name(), Name());
        SetEnabled(false);
        return false;
    }
    // The new material keeps the colour of the old.
    ownMaterial = uispriteRenderer->Material;
    auto& made = engine::Asset::Create<engine::Material>();
    made.Shader = m_Shader;
    // A graphic that had no material leaves the new one with its default colour.
    if (ownMaterial) made.SetMainColor(ownMaterial->MainColor());
    material = made;
    uispriteRenderer->Material = material;
    return true;
}

void UISpriteColorBase::OnFrame() {
    if (!uispriteRenderer) uispriteRenderer = Host().Find<engine::Graphic>();
    // Values go to whatever material the graphic carries now, which need not be the one made here
    // if other code has replaced it.
    if (uispriteRenderer && uispriteRenderer->Material) UpdateShader(*uispriteRenderer->Material);
}

void UISpriteColorBase::OnDisable() {
    // Restores only while the graphic still carries the material made here, so one that other code
    // has set since is not overwritten.
    if (uispriteRenderer && material && uispriteRenderer->Material == material)
        uispriteRenderer->Material = ownMaterial;
    material = nullptr;
}

void UIColorShine::UpdateShader(engine::Material& material) {
    material.Values.SetFloat(m_LocationPropertyName, shinePositon);
    material.Values.SetFloat(m_ShineWidthPropertyName, shineWidth);
    material.Values.SetFloat(m_EmissionPropertyName, shineEmission);
}

void UIColorBlackWhite::UpdateShader(engine::Material& material) {
    material.Values.SetFloat(m_MixColorPropertyName, mixFactor);
}

}  // namespace game
