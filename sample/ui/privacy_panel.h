#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// The menu's privacy confirmation, which shows itself once the device has been measured, until the player confirms.
void AddPrivacyConfirmation(Object& canvas);
/// The privacy policy's own page, over everything on the canvas, for a build whose settings give it no address.
Object& AddPrivacyPolicyPage(Object& canvas);

}  // namespace sample::ui
