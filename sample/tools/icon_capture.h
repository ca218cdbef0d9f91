// A room of its own where the icon capture photographs the vehicles' preview models.
#pragma once

namespace sample {

void BuildIconCaptureScene();

}  // namespace sample
