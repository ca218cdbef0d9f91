#pragma once

#include "engine/navigation/nav_tiles.h"
#include "engine/scene/asset.h"

namespace engine {

/// A baked navigation mesh, kept in a ".navmesh" file.
class NavMesh : public FileAsset {
public:
    NavTiles Baked;

    void Decode(std::string_view bytes) override { Baked = NavTiles::Decode(bytes); }
    std::string Encode() const override { return Baked.Encode(); }

    static void Describe(Description<NavMesh>& type);
};

}  // namespace engine
