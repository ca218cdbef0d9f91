/*
 * Tries the given address, then the settings' link, then the content's page, and opens the first
 * it finds. With none of them it only logs a warning.
 */
#include "game/core/shell/privacy_policy.h"

#include <string>

#include "engine/services/device.h"

namespace game::privacy_policy {

void Open(std::string_view address, const Ref<Object>& page) {
    const std::string chosen = address.empty() ? engine::Device::Link(kLink) : std::string(address);
    if (!chosen.empty()) {
        engine::Device::OpenLink(chosen);
    } else if (page) {
        page->SetActive(true);
    } else {
        Log::Warning("the privacy policy has neither an address nor a page");
    }
}

}  // namespace game::privacy_policy
