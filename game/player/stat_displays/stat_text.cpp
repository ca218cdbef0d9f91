/*
 * Rounds the stat before turning it into text, so that 2.6 reads as 3, and writes nothing while
 * OwnWidget yields no label.
 */
#include "game/player/stat_displays/stat_text.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(StatText);

void StatText::UpdateDisplayValue() {
    if (!OwnWidget(text, "Text")) return;
    text->Text = std::to_string(engine::ToInt(std::round(current)));
}

}  // namespace game
