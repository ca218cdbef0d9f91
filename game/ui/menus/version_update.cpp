/*
 * Fills the label once, when the component is created, with the word Version followed by the
 * version that the device service reports.
 */
#include "game/ui/menus/version_update.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(VersionUpdate);

void VersionUpdate::Describe(Description<VersionUpdate>& type) {
    type.Field("TextVersionCode", &VersionUpdate::TextVersionCode);
}

void VersionUpdate::OnCreate() {
    TextVersionCode->Text = "Version " + engine::Device::Version();
}

}  // namespace game
