#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class Cutscene;
class Player;

/// Plays one scripted sequence: frames of actions that run together, one frame after another, and then hands control
/// back through a callback. The hero's death or a frame that outlasts its time stops it through the forced callback.
class CutsceneManager : public Component {
public:
    using Callback = engine::Action;

    /// Actions that run together.
    struct Frame {
        std::string Name;
        std::vector<Ref<Cutscene>> Scenes;
        float Time = 10;             ///< seconds that the frame may last
        bool EndMainAction = false;  ///< the end of a main action ends the frame

        static void Describe(Description<Frame>& type);
    };

    std::vector<Frame> Scenes;

    /// Starts the sequence from its first frame.
    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return run_.init; }
    int CurrentIndex() const { return run_.sceneIndex; }

    /// Starts the actions of the current frame.
    void StartMove();
    /// Called by an action that ended itself.
    void CheckFrame(const Cutscene& scene);
    /// Ends the current frame and starts the next, or finishes.
    void StopFrame();
    /// The normal end.
    void StopScene();
    /// The forced end: the forced callback runs, also when no sequence is running.
    void StopAllFrame();

    static void Describe(Description<CutsceneManager>& type);

private:
    /// What one run of the sequence keeps, made anew by each Init.
    struct Run {
        Callback callback;
        Callback fCallback;
        int sceneIndex = 0;
        bool init = false;
        Ref<game::Player> player;
        float timer = 0;         ///< seconds left for the current frame
        bool starting = false;   ///< the current frame's actions are being started
        bool checked = false;    ///< meanwhile, an action ended itself
        bool mainEnded = false;  ///< and it was a main action that ends the frame
    };

    void OnFrame() override;

    const Frame* CurrentFrame() const;
    bool AnyPlaying(const Frame& frame) const;
    void ListenForDeath(bool on);
    void OnPlayerDied() { StopAllFrame(); }

    Run run_;
};

}  // namespace game
