#pragma once

#include "game/prelude.h"

namespace game {

class PlayerSetuperHelper;

/// Wires a player model into the scene's camera and HUD.
class PlayerSetuper {
public:
    static void SetUpManagers(const PlayerSetuperHelper& model);
    /// Hands the default model's widgets to this one, and shows the controls that it can use. The HUD's root is the
    /// UIGame's object unless it is given.
    static void SetUpUI(const PlayerSetuperHelper& model, const PlayerSetuperHelper& defaultModel,
                        Ref<Object> hud = {});

    /// These put a copy of a template where the old model is, and return it; the old one is left to the caller.
    /// The first also moves what the hands hold, and gives the character's animator the new rig.
    static Object& SwitchModel(const PlayerSetuperHelper& character, const Object& newModel, const Object& oldModel);
    static Object& SwitchTransformationModel(const Object& newModel, const Object& oldModel);
};

}  // namespace game
