// A catalogue of item folders, with preview models, icons and an item list, for the item tool to build.
#pragma once

namespace sample {

void AddItemToolFixtures();

}  // namespace sample
