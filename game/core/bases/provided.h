#pragma once

#include "engine/base/error.h"
#include "engine/base/type_name.h"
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

}  // namespace game
