/*
 * Maps the fields of a dialog and its lines to their reflected names, and tests whether a dialog
 * has text to play.
 */
#include "game/quests/dialogs/dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/reflect/description.h"

namespace game {

void DialogReplica::Describe(Description<DialogReplica>& type) {
    type.Field("Actor", &DialogReplica::Actor).Field("Replica", &DialogReplica::Replica);
}

void Dialog::Describe(Description<Dialog>& type) {
    type.Field("DialogName", &Dialog::DialogName)
        .Field("SaveDialog", &Dialog::SaveDialog)
        .Field("Replics", &Dialog::Replics);
}

std::string Dialog::Fault() const {
    if (Replics.empty()) return fmt::format("dialog \"{}\" has no lines", DialogName);
    const auto empty = std::ranges::find_if(Replics, [](const DialogReplica& line) { return line.Replica.empty(); });
    if (empty != Replics.end()) {
        return fmt::format("line {} of dialog \"{}\" is empty", empty - Replics.begin() + 1, DialogName);
    }
    return {};
}

}  // namespace game
