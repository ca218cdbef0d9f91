#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/scene.h"

namespace engine {

/// A scene load that takes a few frames.
struct SceneLoad {
    /// Rises to 0.9 while the file is read, and is 1 when done.
    float Progress = 0;
    bool IsDone = false;
    Event<> Completed;
};

/// Loads the scenes of the content folder, "Scenes/<name>", each in place of all others. A bad file ends the run with
/// InputError.
class Scenes {
public:
    /// These act at the end of the frame.
    static void Load(std::string name);
    static std::shared_ptr<SceneLoad> LoadGradually(std::string name);
    /// Adds the scene beside those loaded, as an interior is added to the city. One already loaded is left as it is.
    static std::shared_ptr<SceneLoad> LoadAdditive(std::string name);
    /// Removes a scene that was added; the main scene and names not loaded are left alone.
    static void Unload(std::string name);

    /// For the app, tools and tests, between frames.
    static Scene& LoadNow(const std::string& name);
    /// Replaces all scenes by an empty one.
    static Scene& StartEmpty(std::string name);
    static void Save(const Scene& scene, const std::string& folder);

    /// Between a scene's creation hooks and its starts.
    static Event<Scene&>& Loaded();
    /// After a scene's destroy hooks, with its name.
    static Event<const std::string&>& Unloaded();
};

}  // namespace engine
