#pragma once

#include "engine/scene/scene.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// A SceneInstance that is looked for in the scenes while none is registered, as before its creation hook.
template <class T, class... Fills>
class FoundInstance : public SceneInstance<T, Fills...> {
public:
    using SceneInstance<T, Fills...>::instance;

    /// Empty in a scene without one, where every call searches anew.
    static Ref<T> Instance() {
        if (!instance) instance = engine::FindInScenes<T>();
        return instance;
    }
};

}  // namespace game
