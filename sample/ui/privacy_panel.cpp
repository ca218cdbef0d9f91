/*
 * Builds the privacy card and the policy page on whatever canvas the caller passes in. The card
 * lies on a veil whose object also carries the controller, so both of the card's buttons call that
 * one controller. The controller also keeps a reference to the policy page, which is a sibling of
 * the veil and not its child.
 */
#include "sample/ui/privacy_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/core/shell/privacy_view_controller.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {

Object& AddPrivacyPolicyPage(Object& canvas) {
    constexpr Vec2 kCard{1240, 600};
    Object& page = AddPage(canvas, "PrivacyPolicy").Host();
    Object& card = AddCard(page, kCard, "PRIVACY POLICY", Icon::Shield);
    AddText(card, "Text", Inset(56, 60, 56, 170),
            "The game keeps your progress, your settings and statistics of your play in its data folder on this "
            "device. It has no account, and it sends none of this anywhere unless its settings file names a service "
            "to send to. The ads that it shows are stand-ins drawn by the game itself.\n\nDelete the data folder to "
            "erase everything that the game keeps.",
            {.Size = 36, .Tint = kDimText, .Alignment = kTopLeft, .Wrap = true});
    // Leaving only switches the page off, so the same object can be shown again later.
    AddBackButton(page).Clicked.Connect(page, &Object::SetActive, false);
    return page;
}

void AddPrivacyConfirmation(Object& canvas) {
    constexpr Vec2 kCard{1000, 560};
    constexpr Vec2 kChoice{400, 100};
    Image& veil = AddImage(canvas, "PrivacyConfirmation", Filling(), nullptr, kVeil);
    // The veil has no sprite, only a tint, but it takes the pointer, so nothing beneath it can be
    // clicked while it shows.
    veil.StopsPointers = true;
    Object& panel = veil.Host();
    auto& privacy = panel.Add<PrivacyViewController>();
    privacy.m_CanvasGroup = panel.Add<FadeGroup>();
    privacy.m_AcceptSound = ClipOf(Sound::Collect);

    Object& card = AddCard(panel, kCard, "YOUR PRIVACY", Icon::Shield);
    AddText(card, "Message", Inset(56, 160, 56, 180),
            "The game keeps your progress and usage statistics on this device. Please confirm that you have read the "
            "privacy policy.",
            {.Size = 36, .Tint = kDimText, .Alignment = kTopLeft, .Wrap = true});
    AddButton(card, "Policy", Pinned(kBottomLeft, {56, 50}, kChoice), Icon::Info, "Privacy policy")
        .Clicked.Connect(privacy, &PrivacyViewController::OpenLink);
    AnswerEnterKey(
        AddButton(card, "Confirm", Pinned(kBottomRight, {-56, 50}, kChoice), Icon::Check, "CONFIRM", kAccent))
        .Clicked.Connect(privacy, &PrivacyViewController::Confirm);
    // Added after the veil, the page is the later sibling and so draws over the card that leads to
    // it.
    privacy.m_PolicyPage = AddPrivacyPolicyPage(canvas);
}

}  // namespace sample::ui
