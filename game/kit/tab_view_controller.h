#pragma once

#include <vector>

#include "game/kit/ui_customizer.h"

namespace game {

/// Eases a row of tab buttons and their icons towards the selected or the unselected look.
class TabViewController : public Component, public IUICustomizer {
public:
    std::string customizationKey;
    float m_AnimationDurationScale = 5;  ///< share of the way, a real second
    ImageDependenceTransitor transitorTab;
    ImageDependenceTransitor transitorIcon;
    std::vector<ObserveImage> m_Images;
    std::vector<ObserveImage> m_Icons;
    /// Nothing moves while this is shown.
    Ref<Object> m_AnimationBlocker;
    /// Whether a tab is selected by its observed object being shown, rather than by `m_CurrentTab`.
    bool m_AutoControlTabs = true;
    int m_CurrentTab = 0;

    const std::string& GetCustomizationKey() const override { return customizationKey; }
    void Setup(const ImageDependenceTransitor* defaultTransitor) override;
    Object& CustomizedObject() const override { return Host(); }

    void Clear();
    void AddTabObserver(ObserveImage tab) { m_Images.push_back(tab); }
    void AddIconObserver(ObserveImage icon) { m_Icons.push_back(icon); }
    void DeselectAll();

    static void Describe(Description<TabViewController>& type);

private:
    void OnEnable() override { DeselectAll(); }
    void OnFrame() override;

    void Animate(const std::vector<ObserveImage>& entries, const ImageDependenceTransitor& transitor) const;
};

}  // namespace game
