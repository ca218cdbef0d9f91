/*
 * Drives tab buttons and icons every frame towards the look of their state. DeselectAll snaps
 * everything to the unselected look, and OnFrame then eases the selected entry back from there.
 * Both lists go through the same code, each with its own style.
 */
#include "game/kit/tab_view_controller.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_TYPE(TabViewController);

void TabViewController::Describe(Description<TabViewController>& type) {
    type.Field("customizationKey", &TabViewController::customizationKey)
        .Field("m_AnimationDurationScale", &TabViewController::m_AnimationDurationScale)
        .Field("transitorTab", &TabViewController::transitorTab)
        .Field("transitorIcon", &TabViewController::transitorIcon)
        .Field("m_Images", &TabViewController::m_Images)
        .Field("m_Icons", &TabViewController::m_Icons)
        .Field("m_AnimationBlocker", &TabViewController::m_AnimationBlocker)
        .Field("m_AutoControlTabs", &TabViewController::m_AutoControlTabs)
        .Method("DeselectAll", &TabViewController::DeselectAll);
}

// A null style changes nothing. Otherwise the style is copied whole, flags included, for the tabs
// only; the icons keep theirs. The snap afterwards makes the new look visible at once.
void TabViewController::Setup(const ImageDependenceTransitor* defaultTransitor) {
    if (!defaultTransitor) return;
    transitorTab = *defaultTransitor;
    DeselectAll();
}

void TabViewController::Clear() {
    m_Images.clear();
    m_Icons.clear();
}

void TabViewController::DeselectAll() {
    // Without automatic control, index 0 counts as selected, so the first tab eases to the active
    // look on the following frames.
    m_CurrentTab = 0;
    for (const ObserveImage& tab : m_Images) transitorTab.UpdateViewState(tab, false, 1);
    for (const ObserveImage& icon : m_Icons) transitorIcon.UpdateViewState(icon, false, 1);
}

void TabViewController::OnFrame() {
    if (m_AnimationBlocker && m_AnimationBlocker->IsActive()) return;
    Animate(m_Images, transitorTab);
    Animate(m_Icons, transitorIcon);
}

void TabViewController::Animate(const std::vector<ObserveImage>& entries,
                                const ImageDependenceTransitor& transitor) const {
    for (int i = 0; i < engine::Count(entries); ++i) {
        // The observed object is read only under automatic control and may be empty otherwise. In
        // the other mode, tabs and icons are matched to the current tab by list position.
        const bool active = m_AutoControlTabs ? entries[i].observeObject->IsActive() : i == m_CurrentTab;
        // At the default scale of 5, a frame of 0.02 seconds covers 0.1 of the remaining way.
        transitor.UpdateViewState(entries[i], active, Time::RealDelta() * m_AnimationDurationScale);
    }
}

}  // namespace game
