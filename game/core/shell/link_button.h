#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Hides the button on its object while the settings give no address under its link's name, so that no button leads
/// nowhere: no address is built in, and a player's build may give none.
class LinkButton : public Component {
public:
    std::string linkName;

    static void Describe(Description<LinkButton>& type);

private:
    void OnEnable() override;
};

}  // namespace game
