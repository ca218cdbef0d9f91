/*
 * Moves an index through a list of camera objects, switches on the one at the index and the rest
 * off, and shows its name translated.
 */
#include "game/ui/hud/camera_switch.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(CameraSwitch);

void CameraSwitch::Describe(Description<CameraSwitch>& type) {
    type.Field("objects", &CameraSwitch::objects)
        .Field("text", &CameraSwitch::text)
        .Method("NextCamera", &CameraSwitch::NextCamera);
}

void CameraSwitch::NextCamera() {
    if (++currentActiveObject_ >= objects.size()) currentActiveObject_ = 0;
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(i == currentActiveObject_);
    ShowName();
}

// OnEnable calls this without switching any object, so the first in the list has to start out as
// the active one for the name to match.
void CameraSwitch::ShowName() {
    LocalizationManager::ShowTranslated(*text, engine::At(objects, currentActiveObject_)->Name());
}

}  // namespace game
