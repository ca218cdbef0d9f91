#pragma once

#include "game/prelude.h"

namespace game {

/// The weapon chooser's panel, which an interstitial may precede as it opens and as it closes. Play rests while it is
/// open.
class ChooseWeaponPanel : public Component {
public:
    /// Not while the player drives or lies as a ragdoll.
    void OpenPanel();
    void ClosePanel();

    static void Describe(Description<ChooseWeaponPanel>& type);

private:
    void Open();
    void Close();
};

}  // namespace game
