/*
 * Looks up the address on enabling and switches the whole object off when it is empty, so the
 * lookup happens again only after something else activates the object.
 */
#include "game/core/shell/link_button.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"

namespace game {

ENGINE_TYPE(LinkButton);

void LinkButton::Describe(Description<LinkButton>& type) {
    type.Field("linkName", &LinkButton::linkName);
}

void LinkButton::OnEnable() {
    if (engine::Device::Link(linkName).empty()) Host().SetActive(false);
}

}  // namespace game
