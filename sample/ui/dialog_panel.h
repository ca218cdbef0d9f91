#pragma once

namespace sample::ui {

/// The dialog panel at the foot of the screen, with its portraits and the sample's dialogs.
void AddDialogPanel();

/// The names of the sample's dialogs, each played by its index in the library.
inline constexpr const char* kDialogNames[] = {"CurtisWelcome", "ChanJob", "TrishaDone"};

}  // namespace sample::ui
