/*
 * Registers the surface asset and describes its friction and bounce as named fields for
 * reflection.
 */
#include "engine/physics/physics_surface.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(PhysicsSurface);

void PhysicsSurface::Describe(Description<PhysicsSurface>& type) {
    type.Field("Friction", &PhysicsSurface::Friction).Field("Bounce", &PhysicsSurface::Bounce);
}

}  // namespace engine
