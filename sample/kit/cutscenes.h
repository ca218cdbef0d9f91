// The parts that every cut-scene of the sample is built from.
#pragma once

#include "game/camera_input/modes/camera_mode.h"
#include "game/world/cutscenes/cutscene.h"
#include "sample/prelude.h"

namespace sample {

/// The camera that a cut-scene looks through: it looks at a point from where its action puts it.
CameraMode& CutsceneCameraTemplate();

/// An action of a cut-scene's frame on a child of its own; a main action's end may end the frame.
template <class Action>
Action& AddCutsceneAction(Object& frame, std::string name, bool main) {
    auto& action = frame.CreateChild(std::move(name)).Add<Action>();
    action.Name = action.Host().Name();
    action.IsMainAction = main;
    return action;
}

}  // namespace sample
