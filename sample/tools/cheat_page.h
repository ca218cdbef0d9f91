// The developers' cheat page and frame-rate read-out on the HUD, their practice post, and the stress tests that they
// may switch on.
#pragma once

namespace sample {

/// Adds them to the Game scene in a development build, and only the kill key in a build for players.
void AddDeveloperTools();

}  // namespace sample
