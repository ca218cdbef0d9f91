#include "engine/scene/entity.h"

#include "engine/reflect/type_info.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace engine {

const TypeInfo& Entity::Type() const {
    return TypeInfo::Of(typeid(*this));
}

void Entity::Destroy() {
    if (!Runtime::IsPlaying()) return DestroyNow();
    Lifecycle::DestroyAtFrameEnd(*this);
}

void Entity::Destroy(float delay) {
    if (delay <= 0) return Destroy();
    CallLater(delay, Clock::Game, {this, [this] { Destroy(); }});
}

}  // namespace engine
