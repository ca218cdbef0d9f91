// Named spots in the city, for whatever is put there and for playthroughs. Most lie on or beside Harbour Square, the
// block where play starts.
#pragma once

#include "engine/math/quat.h"
#include "sample/city/street_plan.h"

namespace sample {

/// A spot on the ground and the way to face there.
struct Spot {
    engine::Vec3 Position;
    float Heading = 0;  ///< degrees clockwise from north

    engine::Quat Rotation() const { return engine::Quat::Euler(0, Heading, 0); }
    engine::Vec3 Ahead(float metres) const { return Position + Rotation() * engine::Vec3{0, 0, metres}; }
};

namespace places {

inline constexpr float kPavement = street_plan::kKerbHeight;

/// Level, open paving for 45 m ahead, 5 m behind and 4 m to either side.
inline constexpr Spot kStart{{17, kPavement, -220}, 0};
/// What the robot's eyes burn, behind the start.
inline constexpr engine::Vec3 kEyeTarget{17, kPavement, -236};

/// A free-standing wall, and where to stand kVaultRunUp in front of it.
struct VaultWall {
    Spot Approach;
    float Height = 0;
};
inline constexpr float kVaultRunUp = 5;
inline constexpr float kVaultWallThickness = 0.6f;
inline constexpr VaultWall kLowWall{{{46, kPavement, -226}, 0}, 0.8f};
inline constexpr VaultWall kMediumWall{{{54, kPavement, -226}, 0}, 1.2f};
inline constexpr VaultWall kHighWall{{{62, kPavement, -226}, 0}, 2.5f};

/// The tower north of the square: sheer on all sides, with a flat roof.
inline constexpr engine::Vec3 kTowerCentre = street_plan::BlockCentre(4, 1);
inline constexpr float kTowerWidth = 28;
inline constexpr float kTowerHeight = 46;
/// Faces the tower's south wall from 6 m.
inline constexpr Spot kTowerFoot{kTowerCentre - engine::Vec3{0, 0, kTowerWidth / 2 + 6}, 0};
inline constexpr Spot kTowerRoof{kTowerCentre + engine::Vec3{0, kTowerHeight, 0}, 180};
/// Where a gun waits for whoever climbs or flies up the tower.
inline constexpr Spot kRoofGun{kTowerRoof.Position + engine::Vec3{0, 0, 6}, 0};
/// Faces the same wall from 40 m, with only a street between.
inline constexpr Spot kRopeSpot{kTowerCentre - engine::Vec3{0, 0, kTowerWidth / 2 + 40}, 0};

/// The middle of the clock tower's roof, 3 m from its edge and 15 m above open paving.
inline constexpr float kDropHeight = 15;
inline constexpr Spot kDrop{{62, kPavement + kDropHeight, -180}, 180};

/// Faces the sea, 4 m from an unfenced stretch of the quay.
inline constexpr Spot kQuay{{17, kPavement, street_plan::kQuayZ + 4}, 180};
inline constexpr Spot kDeepWater{{17, street_plan::kWaterLevel, street_plan::kQuayZ - 40}, 180};
/// The top of the slipway, facing down it; it is 10 m wide and goes under after 10 m.
inline constexpr Spot kRampTop{{40, kPavement, street_plan::kQuayZ}, 180};
/// In deep water, facing the slipway.
inline constexpr Spot kRampFoot{{40, street_plan::kWaterLevel, street_plan::kQuayZ - 32}, 0};

/// The lawn in the middle of the park west of the square, open for 12 m around.
inline constexpr Spot kPark{street_plan::BlockCentre(3, 0), 0};
/// The aisle of the car park east of the square, facing its way out.
inline constexpr Spot kCarPark{street_plan::BlockCentre(5, 0), 270};
/// The middle of the container yard, open for 7 m around; a container stands across the way 12 m to the west.
inline constexpr Spot kGangCorner{street_plan::BlockCentre(6, 0), 270};
inline constexpr Spot kHelipad{{385, kPavement, -215}, 0};
/// The south end of 500 m of runway.
inline constexpr Spot kRunway{{400, kPavement, -150}, 0};

/// Two rows on the square, to the right of the way ahead from the start; each has room for 12.
constexpr Spot WeaponSpot(int index) {
    return {{24, kPavement, -216 + 3.0f * index}, 270};
}
constexpr Spot PickUpSpot(int index) {
    return {{29, kPavement, -216 + 3.0f * index}, 270};
}

/// Where one of two people stands to talk to the other, beside the walking line. They keep the streets in view of the
/// start alive until the first passers-by arrive.
inline constexpr Spot kChats[] = {{{10.9f, kPavement, -204}, 0},
                                  {{10.9f, kPavement, -182}, 0},
                                  {{-10.9f, kPavement, -190}, 0},
                                  {{24, kPavement, -149.1f}, 90}};

/// At the kerb left of the start, clear of the lane and facing up the avenue; room for 5.
constexpr Spot KerbsideParking(int index) {
    return {{5.2f, 0, -214 + 9.0f * index}, 0};
}
/// The marked bays on both sides of the car park's aisle, facing it; room for 28.
constexpr Spot ParkingBay(int index) {
    const bool north = index % 2 == 1;
    return {kCarPark.Position + engine::Vec3{-20.8f + 3.2f * (index / 2), 0, north ? 7.0f : -7.0f}, north ? 180.0f : 0};
}
/// Under the carport, in the bay nearest the way out.
inline constexpr Spot kGarage = ParkingBay(0);

}  // namespace places
}  // namespace sample
