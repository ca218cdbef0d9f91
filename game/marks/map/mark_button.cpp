/*
 * Passes a tap on a map icon on to the mark it was given, and does nothing without one.
 */
#include "game/marks/map/mark_button.h"

#include "engine/reflect/description.h"
#include "game/marks/map/mark_for_mini_map.h"

namespace game {

ENGINE_TYPE(MarkButton);

void MarkButton::Describe(Description<MarkButton>& type) {
    type.Field("mark", &MarkButton::mark).Method("OnMarkClick", &MarkButton::OnMarkClick);
}

void MarkButton::OnMarkClick() {
    if (mark) mark->MarckOnClick();
}

}  // namespace game
