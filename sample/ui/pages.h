#pragma once

#include "engine/animation/animator.h"
#include "sample/ui/widgets.h"

namespace sample::ui {

/// Makes "UI/Canvas" with the sound of its buttons, and gives the canvas.
Object& AddUiRoot();

/// A switched-off, full-screen page that fades in and stops every pointer.
Animator& AddPage(Object& canvas, std::string name, Color backdrop = kVeil);
/// A panel with a shadow and a title, that far from the middle of a page.
Object& AddCard(Object& page, Vec2 size, std::string title, Icon icon, Vec2 offset = {});

/// Lets the back key click the button.
Button& AnswerBackKey(Button& button);
/// Lets the Enter key click the button, as the one that a page is for.
Button& AnswerEnterKey(Button& button);
/// The arrow in a page's top left corner, which also answers the back key.
Button& AddBackButton(Object& page);

/// Plays one clip on the object whenever it is switched on.
Animator& Animate(Object& object, AnimationClip& clip, AnimatorClock clock = AnimatorClock::RealTime);

void AddSettingsCard(Object& page);
void AddYesNoDialog(Object& canvas);
/// The yes-or-no dialog whose Yes plays a rewarded video first.
void AddRewardedYesNoDialog(Object& canvas);

}  // namespace sample::ui
