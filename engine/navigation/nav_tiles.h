#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The walker that a mesh is baked for, and the grain of the bake.
struct NavSettings {
    float CellSize = 0.25f;    ///< metres
    float CellHeight = 0.1f;   ///< metres
    float AgentRadius = 0.5f;  ///< metres kept from walls and edges
    float AgentHeight = 1.9f;  ///< metres
    float MaxStep = 0.4f;      ///< metres
    float MaxSlope = 45;       ///< degrees

    /// The radius in whole cells, by which floors are kept from walls and edges.
    int RadiusCells() const;
    /// Cells baked around a tile, so that its edge sees the walls just beyond it.
    int MarginCells() const;
    /// Within the ranges that a bake can work with, and small enough that a tile and its margins fit a packed floor.
    bool IsValid() const;
    bool operator==(const NavSettings&) const = default;
};

/// One square of the world's grid: its walkable floors as packed height maps.
struct NavTile {
    static constexpr int kCells = 96;  ///< along each side
    static constexpr int kMaxFloors = 32;

    std::int32_t X = 0;
    std::int32_t Z = 0;
    std::uint64_t InputHash = 0;  ///< of the geometry it was baked from
    std::vector<std::vector<std::uint8_t>> Floors;

    bool operator==(const NavTile&) const = default;
};

/// The result of a bake, and its file form.
struct NavTiles {
    NavSettings Settings;
    std::vector<NavTile> Tiles;

    std::string Encode() const;
    /// Throws an InputError unless the bytes are a whole, undamaged bake.
    static NavTiles Decode(std::string_view bytes);

    bool operator==(const NavTiles&) const = default;
};

}  // namespace engine
