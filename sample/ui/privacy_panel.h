#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// The menu's privacy confirmation, which shows itself once the device has been measured, until the player confirms.
void AddPrivacyConfirmation(Object& canvas);

}  // namespace sample::ui
