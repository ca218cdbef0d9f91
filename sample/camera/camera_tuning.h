#pragma once

namespace sample {

/// Publishes the files under "Config/" that fit the cameras to the sample's people and cars.
void PublishCameraTuning();

}  // namespace sample
