// The camera demo's menus, which switch the camera modes and play the camera effects.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/camera_input/input/input_type.h"
#include "game/camera_input/modes/mode_type.h"
#include "game/prelude.h"

namespace game {

class Player;

/// A menu of camera modes and camera effects. Its buttons call SetCameraMode and PlayEffect with their names.
class DemoMenu : public Component {
public:
    /// What the camera follows in every mode.
    Ref<Object> Target;

    virtual std::span<const std::string_view> ModeNames() const = 0;
    static std::span<const std::string_view> EffectNames();

    /// Points the camera at the target, selects the mode and its input preset.
    void SetCameraMode(const std::string& name);
    void PlayEffect(const std::string& name);

    static void Describe(Description<DemoMenu>& type);

protected:
    virtual void OnModeSet(Modes::Type /*mode*/) {}
};

/// The first menu: the modes that follow the player around and above, with the ground marker for the top-down ones.
class DemoMain : public DemoMenu {
public:
    std::span<const std::string_view> ModeNames() const override;

private:
    void OnModeSet(Modes::Type mode) override;
};

/// The second menu: every mode, the first-person, dead, debug and empty cameras too, and the overhead camera
/// driven by the custom preset.
class DummyDemo : public DemoMenu {
public:
    std::span<const std::string_view> ModeNames() const override;
};

/// The third menu: every mode, and which of the players the camera follows.
class MultiplayerDemo : public DemoMenu {
public:
    std::vector<Ref<Player>> Players;

    std::span<const std::string_view> ModeNames() const override;
    /// By number from 0; -1 lets the camera follow nobody.
    void SelectPlayer(int index);
    /// The text of the button that selects that player, or nobody for -1.
    static std::string SelectLabel(int index);

    static void Describe(Description<MultiplayerDemo>& type);
};

}  // namespace game
