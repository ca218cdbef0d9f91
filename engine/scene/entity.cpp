/*
 * Looks up an entity's described type and picks when its destruction happens.
 */
#include "engine/scene/entity.h"

#include "engine/reflect/type_info.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"

namespace engine {

const TypeInfo& Entity::Type() const {
    return TypeInfo::Of(typeid(*this));
}

void Entity::Destroy() {
    // Out of play it goes at once.
    if (!Runtime::IsPlaying()) return DestroyNow();
    Lifecycle::DestroyAtFrameEnd(*this);
}

}  // namespace engine
