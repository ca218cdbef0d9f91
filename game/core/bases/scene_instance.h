#pragma once

#include "engine/base/type_name.h"
#include "game/prelude.h"

namespace game {

/// Gives a manager its static `instance`, which empties by itself when the manager is destroyed.
template <class T>
class SceneInstance {
public:
    static inline Ref<T> instance;

    /// Throws "<class> is not initialized" when none is registered.
    static Ref<T> Instance() {
        if (!instance) throw engine::Error("{} is not initialized", engine::ShortName(typeid(T)));
        return instance;
    }

protected:
    void Register() { instance = static_cast<T*>(this); }

    /// Tells whether this is the registered one.
    bool RegisterIfFirst() {
        if (!instance) Register();
        return instance == static_cast<T*>(this);
    }

    /// The first copy survives scene loads, and a later one destroys its object. Tells whether this is the first.
    bool RegisterForWholeRun() {
        Object& host = static_cast<T*>(this)->Host();
        if (!RegisterIfFirst()) {
            host.Destroy();
            return false;
        }
        host.KeepAcrossScenes();
        return true;
    }
};

}  // namespace game
