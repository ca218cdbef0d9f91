#include "sample/city/furniture_plan.h"

namespace sample::furniture_plan {

using namespace street_plan;

namespace {

/// A side of a block by its heading, and how far to the right of that side's middle.
struct Slot {
    float Heading;
    float Along;
};

void AddRound(int column, int row, std::initializer_list<Slot> slots, std::vector<Spot>& spots) {
    for (const auto [heading, along] : slots) {
        const engine::Vec3 offset{along, 0, kBlockPitch / 2 - kFurnitureOffset};
        spots.push_back({BlockCentre(column, row) + engine::Quat::Euler(0, heading, 0) * offset, heading});
    }
}

std::vector<Spot> RoundEveryBlock(std::initializer_list<Slot> slots) {
    std::vector<Spot> spots;
    for (int row = 0; row < kBlocksPerSide; ++row) {
        for (int column = 0; column < kBlocksPerSide; ++column) AddRound(column, row, slots, spots);
    }
    return spots;
}

}  // namespace

std::vector<Spot> Lamps() {
    // The same slot on the far side of a street lies the other way, so the lamps alternate.
    return RoundEveryBlock({{0, 16}, {90, 16}, {180, 16}, {270, 16}});
}

std::vector<Spot> Hydrants() {
    return RoundEveryBlock({{90, -13}});
}

std::vector<Spot> Bins() {
    return RoundEveryBlock({{0, 18}, {180, 18}});
}

std::vector<Spot> Trees(int column, int row) {
    std::vector<Spot> spots;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        AddRound(column, row, {{heading, -20}, {heading, -7}, {heading, 7}}, spots);
    }
    return spots;
}

}  // namespace sample::furniture_plan
