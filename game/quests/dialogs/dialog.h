#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The characters who speak in dialogs. The first six have portraits, in this order.
enum class nameQwestNP { Curtis, Chan, Trisha, Lee, Jackson, Agent, CaptainSlam };

/// One line of a dialog: who says it and what, both as translation keys.
struct DialogReplica {
    std::string Actor;
    std::string Replica;

    static void Describe(Description<DialogReplica>& type);
};

/// A short scripted conversation, played line by line by the dialog panel.
struct Dialog {
    std::string DialogName;  ///< tells one dialog from another in the queue
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;

    /// Why it cannot be played, or empty when it can.
    std::string Fault() const;

    static void Describe(Description<Dialog>& type);
};

}  // namespace game
