#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/scene.h"

// The text of content files; docs/content.md describes it. For the engine's own use.

namespace engine {

std::string WriteScene(const Scene& scene);
std::string WriteTemplate(Object& root);
std::string WriteAsset(Asset& asset);

}  // namespace engine
