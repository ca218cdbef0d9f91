#pragma once

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "game/prelude.h"

namespace game {

/// Gives a manager, or an interface that a lower folder offers and a higher one fills, its static `instance`, which
/// empties by itself when the one registered is destroyed. A manager that fills interfaces names them after itself
/// (`SceneInstance<TargetManager, IAiming, IAutoAim>`), derives from them through this, and registers as them too.
template <class T, class... Fills>
class SceneInstance : public Fills... {
public:
    static inline Ref<T> instance;

    /// Throws "<class> is not initialized" when none is registered.
    static Ref<T> Instance() {
        if (!instance) throw engine::Error("{} is not initialized", engine::ShortName(typeid(T)));
        return instance;
    }

protected:
    void Register() {
        T* self = static_cast<T*>(this);
        instance = self;
        ((Fills::instance = self), ...);
    }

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
