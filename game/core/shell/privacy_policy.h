// Where the privacy policy is read: at the address that the settings give, or else on the content's own page of it.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game::privacy_policy {

/// The name under which the settings give the policy's address.
inline constexpr std::string_view kLink = "privacy";

/// Opens the address, or the settings' one when it is empty; with neither, shows the page.
void Open(std::string_view address, const Ref<Object>& page);

}  // namespace game::privacy_policy
