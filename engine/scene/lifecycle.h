#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

/// Owns the scenes and takes objects and components through their lives. For the engine's own use.
///
/// Every change first sets the flags of all that it touches and only then runs hooks, each of which is decided by the
/// flags as they stand at that moment. That is what lets a hook change anything, itself included.
class Lifecycle {
public:
    static Scene& KeptScene();
    /// Holds the templates, and objects that are still being loaded or cloned. Nothing in it is active.
    static Scene& TemplateScene();
    static std::vector<Ref<Scene>> LoadedScenes();
    static Scene& AddScene(std::string name);
    /// Runs the last hooks of the scenes' objects, all disables before any destroy, and removes the scenes.
    static void RemoveScenes(std::span<const Ref<Scene>> scenes);

    static Object& NewObject(Scene& scene, Object* parent);
    /// Moves objects, with their local poses, under a parent or among a scene's roots, and runs the hooks that follow.
    static void Move(std::span<const Ref<Object>> objects, Scene& scene, Object* parent);

    static void RefreshActivity(Object& object);
    static void RefreshHooks(Component& component);
    static void Unlist(Component& component, Hook hook);

    static void DestroyAtFrameEnd(Entity& entity);
    static void Destroy(std::span<const Ref<Object>> objects);
    static void Destroy(Component& component);
    /// Keeps the memory of something destroyed until no call can be running in it.
    static void Bury(std::unique_ptr<Tracked> remains);

    static void RunStarts();
    static void SendAppPause(bool paused);
    static void SendAppQuit();
    static void DestroyScenes();
    static void DestroyTemplates();
    static void FreeRemains();

    /// The tasks of the frame's phases.
    static void RunStepHooks();
    static void RunFrameHooks();
    static void RunLateFrameHooks();
    static void RunDestruction();

private:
    using Components = std::vector<Component*>;

    template <Hook hook, void (Component::*method)()>
    static void RunHooks();
    static void List(Component& component);

    static std::unique_ptr<Object> Detach(Object& object);
    static void Attach(std::unique_ptr<Object> object, Scene& scene, Object* parent);
    static void SetScene(Object& object, Scene& scene);
    static void UpdateActiveFlags(Object& object, Components& affected);
    static void MarkDying(Object& object, Components& created);
    static void Retire(Object& object);
    static void DestroyRootsOf(std::span<const Ref<Scene>> scenes);
    static void SendToCreated(const std::function<void(Component&)>& notice);
};

}  // namespace engine
