#pragma once

#include <string>

namespace sample {

/// Builds the whole sample in an edit-mode run of its own, and writes it as a content folder.
void WriteSample(const std::string& folder);

}  // namespace sample
