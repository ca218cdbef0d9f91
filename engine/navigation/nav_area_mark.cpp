/*
 * Registers the area with the type's description, under the name "Area".
 */
#include "engine/navigation/nav_area_mark.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(NavAreaMark);

void NavAreaMark::Describe(Description<NavAreaMark>& type) {
    type.Field("Area", &NavAreaMark::Area);
}

}  // namespace engine
