/*
 * Copies a pose down two object trees by recursion, driven by the children of the model.
 */
#include "game/world/movers/transform_utils.h"

namespace game {

void Utils::CopyTransforms(const Object& ethalon, Object& subject) {
    subject.SetLocalPosition(ethalon.LocalPosition());
    subject.SetLocalRotation(ethalon.LocalRotation());
    subject.SetLocalScale(ethalon.LocalScale());
    for (int index = 0; index < ethalon.ChildCount(); ++index) {
        const Object& child = ethalon.Child(index);
        // The index is tried first so that siblings sharing a name still pair one to one while
        // both trees keep the same order.
        if (index < subject.ChildCount() && subject.Child(index).Name() == child.Name()) {
            CopyTransforms(child, subject.Child(index));
        } else if (const Ref<Object> namesake = subject.TryFindChild(child.Name())) {
            CopyTransforms(child, *namesake);
        }
    }
}

}  // namespace game
