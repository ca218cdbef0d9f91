#pragma once

#include <string>

#include "game/kit/image_dependence_transitor.h"

namespace game {

/// A component that a panel can restyle by key.
class IUICustomizer {
public:
    virtual const std::string& GetCustomizationKey() const = 0;
    /// The style may be null.
    virtual void Setup(const ImageDependenceTransitor* defaultTransitor) = 0;
    virtual Object& CustomizedObject() const = 0;

protected:
    ~IUICustomizer() = default;
};

/// Gives an activable image a customization key.
class ActivableImageCustomizer : public Component, public IUICustomizer {
public:
    std::string customizationKey;
    Ref<ActivableImageComponent> activableImage;
    bool activeByDefault = false;

    const std::string& GetCustomizationKey() const override { return customizationKey; }
    void Setup(const ImageDependenceTransitor*) override {}
    Object& CustomizedObject() const override { return Host(); }
    static std::string GetRelativeSpritePrefix() { return "_inactive"; }

    static void Describe(Description<ActivableImageCustomizer>& type);
};

}  // namespace game
