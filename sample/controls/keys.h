// The keys of the desktop. They work the on-screen controls, so they act only while their control is shown.
#pragma once

#include "engine/input/key.h"
#include "sample/prelude.h"

namespace sample {

/// Has a key press the control, and names the key on a badge at the control's lower edge.
void BindKey(Key key, Object& control, const std::string& caption);
/// Has a key put its finger down at that place on the control, in shares of its width and height from the bottom
/// left, and names the key on a badge below that place: a key for each end of a slider.
void BindKeyAt(Key key, Object& control, Vec2 at, const std::string& caption);
/// Has a key press the control while another is held, without a badge.
void BindChord(Key held, Key key, const Object& control);
/// The badge alone, for a control whose axis the keys drive.
void AddKeyBadge(Object& control, const std::string& caption);

/// W, A, S and D for moving and driving; the arrows, and the mouse while its right button is held, for looking.
void BindAxes();

}  // namespace sample
