/*
 * Empties an object of its children, and compares colours by their widest channel gap.
 */
#include "game/core/bases/extension_methods.h"

#include "game/core/tools/debug.h"

namespace game {

void DestroyChildrens(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        child->SetParent(nullptr);
        Debug::Destroy(*child);
    }
}

bool IsEqualTo(Color me, Color other, float accuracy) {
    const Color gap = me - other;
    // The bound is strict, so with an accuracy of 0 even equal colours differ.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < accuracy;
}

}  // namespace game
