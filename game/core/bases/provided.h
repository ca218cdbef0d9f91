#pragma once

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

/// The base of an interface that a lower folder offers and a higher one fills: the filler sets `current`, which
/// empties by itself when the filler is destroyed.
template <class T>
class Provided {
public:
    /// Empty while nothing fills the interface.
    static inline Ref<T> current;

    /// Throws "<interface> is not provided" when nothing fills it.
    static T& Current() {
        if (!current) throw engine::Error("{} is not provided", engine::ShortName(typeid(T)));
        return *current;
    }

protected:
    ~Provided() = default;
};

/// A Provided interface whose filler is looked for in the scenes while none has set itself, as before its creation
/// hook.
template <class T>
class FoundProvided : public Provided<T> {
public:
    /// Empty in a scene without a filler, where every call searches anew.
    static Ref<T> Find() {
        if (!Provided<T>::current) Provided<T>::current = engine::FindInScenes<T>();
        return Provided<T>::current;
    }

    /// Throws "<interface> is not provided" when none is found.
    static T& Current() {
        Find();
        return Provided<T>::Current();
    }

protected:
    ~FoundProvided() = default;
};

}  // namespace game
