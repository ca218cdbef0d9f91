#pragma once

namespace sample {

/// The first-run page, which asks for the player's consent.
void BuildConsentScene();

/// The title page, with the settings and the loading screen.
void BuildMenuScene();

}  // namespace sample
