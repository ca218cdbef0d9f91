#pragma once

namespace sample {

/// Publishes the font, and the English and Russian tables made from resources/translations.txt.
void PublishTexts();

}  // namespace sample
