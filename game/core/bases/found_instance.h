#pragma once

#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

/// Gives a manager a static `instance` that is looked for in the scenes, so that it works before its creation hook.
template <class T>
class FoundInstance {
public:
    static inline Ref<T> instance;

    /// Empty in a scene without one, where every call searches anew.
    static Ref<T> Instance() {
        if (!instance) instance = engine::FindInScenes<T>();
        return instance;
    }
};

}  // namespace game
