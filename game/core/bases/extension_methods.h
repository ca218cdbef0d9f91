// Small operations that the engine's own types lack.
#pragma once

#include "game/prelude.h"

namespace game {

/// Leaves the object without children at once, though in play they are destroyed only at the end of the frame.
void DestroyChildrens(Object& parent);

/// Whether every channel differs by less than `accuracy`.
bool IsEqualTo(Color me, Color other, float accuracy);

inline bool LayerInMask(LayerMask mask, int layer) {
    return mask.Has(layer & 31);
}

/// Empty for a missing object too.
template <class T>
Ref<T> MyGetComponent(Ref<Object> object) {
    return object ? object->Find<T>() : nullptr;
}

}  // namespace game
