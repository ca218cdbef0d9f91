#pragma once

namespace sample {

/// Adds the objects that outlive scenes: ads, remote values, analytics, translations and the music source. Every scene
/// that the app can start in has them, and the first copy is the one that stays.
void AddAppServices();

}  // namespace sample
