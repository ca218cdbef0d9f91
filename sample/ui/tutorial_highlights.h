#pragma once

namespace sample::ui {

/// The tutorial's darkening of the HUD, and a highlight on each control that it lights in turn. Call it once the
/// controls are all made.
void AddTutorialHighlights();

}  // namespace sample::ui
