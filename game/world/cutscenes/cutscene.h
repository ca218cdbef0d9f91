#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class CutsceneManager;

/// One action of a cut-scene's frame. It starts with its frame, and either ends itself or is ended with the frame.
class Cutscene : public Component {
public:
    std::string Name;
    bool IsMainAction = false;  ///< its end may end the frame
    bool IsPlaying = false;
    Ref<CutsceneManager> mainManager;

    virtual void Init(CutsceneManager& manager);
    virtual void StartScene() { IsPlaying = true; }
    /// With `isCheck` the sequence looks whether the frame is over.
    virtual void EndScene(bool isCheck);

    static void Describe(Description<Cutscene>& type);
};

}  // namespace game
