/*
 * Binds the widgets of the upgrade screen and sets their state from plain values. A row owns no
 * details itself: selecting it switches its page on, and the page shows the points spent and
 * whether the stat can be raised. Nothing here reads the profile or the stats, so the caller has
 * to call the setters again after a change.
 */
#include "game/player/upgrades/upgrade_views.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

ENGINE_TYPE(StatGroupButton);

void StatGroupButton::Describe(Description<StatGroupButton>& type) {
    type.Field("m_Icon", &StatGroupButton::m_Icon)
        .Field("m_Button", &StatGroupButton::m_Button)
        .Field("m_Background", &StatGroupButton::m_Background);
}

ENGINE_TYPE(PageStatItemView);

void PageStatItemView::Describe(Description<PageStatItemView>& type) {
    type.Field("m_Icon", &PageStatItemView::m_Icon)
        .Field("m_ProgressBar", &PageStatItemView::m_ProgressBar)
        .Field("m_NameLabel", &PageStatItemView::m_NameLabel)
        .Field("m_PlusBackground", &PageStatItemView::m_PlusBackground)
        .Field("m_RaiseButton", &PageStatItemView::m_RaiseButton);
}

// The limits go first, so that the value lands in its own range: 2 of 5 fills two fifths of the
// bar.
void PageStatItemView::SetProgress(int spentPoints, int mostPoints) {
    m_ProgressBar->SetLimits(0, static_cast<float>(mostPoints));
    m_ProgressBar->SetValue(static_cast<float>(spentPoints));
}

// The plus disappears when the stat cannot be raised, while the button stays, disabled and in the
// caller's colour.
void PageStatItemView::SetRaisable(bool raisable, Color buttonColor) {
    m_PlusBackground->Host().SetActive(raisable);
    m_RaiseButton->Interactable = raisable;
    m_RaiseButton->Face->Color = buttonColor;
}

ENGINE_TYPE(StatItemView);

void StatItemView::Describe(Description<StatItemView>& type) {
    type.Field("m_Icon", &StatItemView::m_Icon)
        .Field("m_RaiseButton", &StatItemView::m_RaiseButton)
        .Field("activableImage", &StatItemView::activableImage)
        .Field("pageStatItemView", &StatItemView::pageStatItemView);
}

// Other rows are not touched, so the caller must deselect the previous one.
void StatItemView::SetSelected(bool selected) {
    pageStatItemView->Host().SetActive(selected);
    activableImage->SetState(selected);
}

}  // namespace game
