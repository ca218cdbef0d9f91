/*
 * Prepares the HUD for the tutorial: one full-screen darkening, and a highlight component on each
 * control in a fixed list. The controls are looked up by the ends of their paths, so they have to
 * exist first, and a missing one is an error. The manager receives the darkening and the
 * highlights in the order of the list. Both start switched off here.
 */
#include "sample/ui/tutorial_highlights.h"

#include "engine/animation/animator.h"
#include "engine/ui/groups.h"
#include "game/economy/shop/ui_weapon_helper.h"
#include "game/quests/tutorial/btn_tutorial_highlight_event.h"
#include "game/quests/tutorial/tutorial_fade_image.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/machine_builder.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr Color kDarkening = Color::Hex(0x05070F, 0.75f);

/// The controls by the ends of their paths, in the order of ObjectHightLight_Type.
std::vector<std::string> HighlightedControls() {
    return {"OnGroundControls/MoveStick",
            "OnGroundControls/Attack",
            "Displays/Weapon",
            "Weapons/Card/" + UIWeaponHelper::ButtonName(TutorialManager::GiftWeaponSlot),
            "OnGroundControls/GetInButton",
            "Car/Throttle"};
}

Object& ControlAt(std::string_view pathEnd) {
    // Inactive widgets are searched too, since a control may sit on a card that is hidden at this
    // moment. The first match wins.
    for (const Ref<Widget>& widget : GameCanvas().FindAllInChildren<Widget>(Search::IncludeInactive)) {
        const std::string path = widget->Host().Path();
        // The slash makes the first name match whole: "Car/Throttle" does not match a path that
        // ends in "OldCar/Throttle".
        if (path.ends_with(std::string("/").append(pathEnd))) return widget->Host();
    }
    throw Error("the HUD has no control {} to highlight", pathEnd);
}

Ulq::TutorialFadeImage& AddFade() {
    Object& fade = GameCanvas().CreateChild("TutorialFade");
    SetArea(fade, Filling());
    auto& image = fade.Add<Ulq::TutorialFadeImage>();
    image.Color = kDarkening;
    image.StopsPointers = true;
    fade.Add<FadeGroup>();
    Animator& animator = fade.Add<Animator>();
    // Real time lets the fade run while game time stands still.
    animator.Clock = AnimatorClock::RealTime;
    animator.SetMachine(SharedAsset<StateMachine>("UI/TutorialFade", [](StateMachine& machine) {
        auto& clip = SharedAsset<AnimationClip>("UI/Animation/FadeOut_Highlight", [](AnimationClip& fadeIn) {
            ClipBuilder(fadeIn, kFadeInSeconds).Field("", "Alpha", {{0, 0}, {kFadeInSeconds, 1}});
        });
        // The state is called FadeOutState, but its clip takes Alpha from 0 to 1 in 0.3 seconds,
        // which brings the darkening in. Still has no clip.
        MachineBuilder(machine).State("Still").State(UIHighlightsManager::FadeOutState, clip);
    }));
    fade.SetActive(false);
    return image;
}

}  // namespace

void AddTutorialHighlights() {
    auto& manager = GameCanvas().CreateChild("TutorialHighlights").Add<UIHighlightsManager>();
    Ulq::TutorialFadeImage& fade = AddFade();
    manager.fadeOutImage = fade.Host();
    for (const std::string& pathEnd : HighlightedControls()) {
        Object& control = ControlAt(pathEnd);
        auto& highlight = control.Add<Ulq::TutorialHighlight>();
        highlight.tutorialFade = fade;
        highlight.SetEnabled(false);
        // The position in this list has to agree with ObjectHightLight_Type, so a control must not
        // be skipped or moved.
        manager.tutorialHighlights.push_back(highlight);
        // A control without a Button gets the highlight alone, with no click to report.
        if (const Ref<Button> button = control.Find<Button>()) {
            button->Clicked.Connect(control.Add<BtnTutorialHighlightEvent>(),
                                    &BtnTutorialHighlightEvent::SetEvent_TutorialHighlight);
        }
    }
}

}  // namespace sample::ui
