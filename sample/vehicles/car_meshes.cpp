/*
 * Models cars out of boxes, lofts and extrusions, sized by a design's figures. The Add functions
 * draw one region each into the builder they are given, with heights measured from the road;
 * CarMesh then lowers the result into the car's own space and shares it under a name. Doors, glass
 * and lit lamps are separate meshes made from the same figures as the shell, so they line up when
 * laid over it. Paint stays in force until the next Paint, and a helper that sets none uses its
 * caller's.
 */
#include "sample/vehicles/car_meshes.h"

#include "sample/kit/palette.h"

namespace sample::car_meshes {
namespace {

using namespace palette;
using Back = CarShape::Back;
using Finish = MeshBuilder::Finish;

constexpr Finish kLacquer{.Gloss = 0.35f};
constexpr Finish kMatt{.Tintable = false};
constexpr Finish kChrome{.Gloss = 0.6f, .Tintable = false};
constexpr Finish kLit{.Glow = 1, .Tintable = false};

constexpr float kSill = CarShape::kSill;
constexpr float kDoorFront = CarShape::kDoorFront;
constexpr float kDoorRear = CarShape::kDoorRear;
// 0.36 + 0.07 gives 0.43 m, so an arch tops out at 0.79 and the waist lies at 0.80. The skirts end
// at the waist and the bodywork above starts there, which keeps the arches out of it.
constexpr float kArchRadius = CarShape::kWheelRadius + 0.07f;
constexpr float kWaist = CarShape::kWheelRadius + kArchRadius + 0.01f;  ///< just above the arches
constexpr float kShoulder = 0.12f;                                      ///< the chamfer along the top of the flanks
constexpr float kCapLength = 0.28f;                                     ///< the tapering nose or tail
constexpr float kPillar = 0.085f;

MeshBuilder& Lacquer(MeshBuilder& mesh) {
    return mesh.Paint(Color::White().Shaded(0.86f), kLacquer);
}

std::vector<Vec3> Section(float z, float halfWidth, float bottom, float top) {
    const float shoulder = std::max(top - kShoulder, bottom + 0.005f);
    return {{-halfWidth, bottom, z},         {-halfWidth, shoulder, z}, {-halfWidth + kShoulder, top, z},
            {halfWidth - kShoulder, top, z}, {halfWidth, shoulder, z},  {halfWidth, bottom, z}};
}

/// The flank below the waist from one z to a greater, with an arch over the axle.
std::vector<Vec2> Skirt(float from, float to, float axle) {
    std::vector<Vec2> outline{{from, kWaist}, {from, kSill}, {axle - kArchRadius, kSill}};
    // Seven points, 30 degrees apart, carry the arch forward: over an axle at 1.38 they go from
    // (0.95, 0.36) through (1.38, 0.79) to (1.81, 0.36). The arch must fit between the two ends,
    // 0.43 m to each side of the axle, or the outline crosses itself.
    for (int step = 0; step <= 6; ++step) {
        const float angle = kPi * static_cast<float>(step) / 6;
        outline.push_back(
            {axle - std::cos(angle) * kArchRadius, CarShape::kWheelRadius + std::sin(angle) * kArchRadius});
    }
    outline.insert(outline.end(), {{axle + kArchRadius, kSill}, {to, kSill}, {to, kWaist}});
    return outline;
}

void AddFront(MeshBuilder& mesh, const CarShape& shape) {
    const float width = shape.HalfWidth, cap = shape.Nose - kCapLength;
    // Keeps the front edge of the bonnet at least 3 cm above the waist. The sedan's 0.88 + 0.08 =
    // 0.96 passes as it is; a nose lower than 0.75 would be lifted to 0.83.
    const float capTop = std::max(shape.NoseHeight + 0.08f, kWaist + 0.03f);
    Lacquer(mesh)
        .ExtrudeX(Skirt(kDoorFront, cap, shape.FrontAxle), -width, width)
        .Loft({Section(kDoorFront, width, kWaist, shape.Belt), Section(cap, width, kWaist, capTop)})
        .Loft({Section(cap, width, kSill, capTop), Section(shape.Nose, width - 0.1f, kSill + 0.06f, shape.NoseHeight)});

    const float lamps = shape.NoseHeight - 0.18f;
    mesh.Paint(kBlack, kMatt).Box({0, lamps - 0.02f, shape.Nose}, {0.72f, 0.18f, 0.04f});
    mesh.Paint(kLamplight, kLit).BothSides([&] {
        mesh.Box({width - 0.36f, lamps, shape.Nose}, {0.34f, 0.14f, 0.05f});
    });
}

void AddRear(MeshBuilder& mesh, const CarShape& shape) {
    const float width = shape.HalfWidth, cap = shape.Tail + kCapLength;
    // A pickup's body stops at 0.83 to leave room for the bed, whose walls AddBed puts up. The
    // tail cap below still rises to the belt and so forms the tailgate.
    const float deck = shape.Rear == Back::Bed ? kWaist + 0.03f : shape.Belt;
    Lacquer(mesh)
        .ExtrudeX(Skirt(cap, kDoorRear, shape.RearAxle), -width, width)
        .Loft({Section(cap, width, kWaist, deck), Section(kDoorRear, width, kWaist, deck)})
        .Loft({Section(shape.Tail, width - 0.08f, kSill + 0.08f, shape.TailHeight),
               Section(cap, width, kSill, shape.Belt)});
}

// Depth swells the box on all three axes, so the lit lights, at 0.08, enclose the dark ones, at
// 0.04, and hide them: 0.48 by 0.19 m against 0.44 by 0.15.
void AddTailLights(MeshBuilder& mesh, const CarShape& shape, float depth) {
    mesh.BothSides([&] {
        mesh.Box({shape.HalfWidth - 0.36f, shape.TailHeight - 0.2f, shape.Tail}, {0.4f + depth, 0.11f + depth, depth});
    });
}

void AddBumpers(MeshBuilder& mesh, const CarShape& shape) {
    for (const float end : {shape.Nose, shape.Tail}) {
        // The nose has a positive z and the tail a negative one, so the sign points away from the
        // car at both ends. A bumper reaches 0.15 - 0.07 = 0.08 past the end, and the plate
        // centred there stands out by 1 cm.
        const float outwards = Sign(end);
        mesh.Paint(kDarkGrey, kMatt)
            .BevelledBox({0, 0.41f, end - outwards * 0.07f}, {2 * shape.HalfWidth, 0.2f, 0.3f}, 0.05f);
        mesh.Paint(kWhite, kMatt).Box({0, 0.43f, end + outwards * 0.08f}, {0.42f, 0.12f, 0.02f});
    }
    mesh.Paint(kBlack, kMatt)
        .Box({0, 0.3f, (shape.Nose + shape.Tail) / 2}, {2 * shape.HalfWidth - 0.6f, 0.14f, shape.Length() - 0.3f});
    // The arches are cut through the full width of the body, so these blocks fill the tunnel
    // between the wheels, from 0.32 up to the waist. They stop 30 cm short of each flank to make
    // room for a wheel 28 cm wide.
    for (const float axle : {shape.FrontAxle, shape.RearAxle}) {
        mesh.Box({0, 0.56f, axle}, {2 * shape.HalfWidth - 0.6f, 0.48f, 2 * kArchRadius});
    }
}

void AddInterior(MeshBuilder& mesh, const CarShape& shape) {
    const float inner = 2 * (shape.HalfWidth - kShoulder);
    const Vec3 hips = CarShape::kDriverHips;
    mesh.Paint(kGunmetal, kMatt)
        .Box({0, kSill + 0.03f, (kDoorFront + kDoorRear) / 2}, {inner, 0.06f, kDoorFront - kDoorRear})
        .Box({0, shape.Belt - 0.09f, kDoorFront - 0.08f}, {inner, 0.22f, 0.24f})
        .Box({0, (kSill + shape.Belt) / 2, kDoorRear + 0.01f}, {inner, shape.Belt - kSill, 0.02f});
    // The shelf lies 5 mm above the deck, which is at the belt too; two surfaces in one plane
    // would flicker.
    if (shape.Rear == Back::Boot) {
        mesh.Tile({0, shape.Belt + 0.005f, (kDoorRear + shape.CabinRear) / 2}, {inner, kDoorRear - shape.CabinRear});
    }
    mesh.Paint(kBrown, kMatt).BothSides([&] {
        mesh.Box({hips.x, 0.42f, hips.z + 0.12f}, {0.54f, 0.2f, 0.56f})
            .TaperedBox({hips.x, 0.85f, hips.z - 0.22f}, {0.54f, 0.72f, 0.14f}, {0.75f, 1}, {0, -0.12f});
    });
    mesh.Paint(kBlack, kMatt)
        .Cylinder(hips + Vec3{0, 0.36f, 0.46f}, hips + Vec3{0, 0.34f, 0.5f}, 0.17f, 10)
        .Beam(hips + Vec3{0, 0.34f, 0.5f}, hips + Vec3{0, 0.26f, 0.75f}, 0.06f);
}

/// The corners of the windows on the right side.
struct Greenhouse {
    Vec3 FrontFoot, FrontTop, MiddleFoot, MiddleTop, RearFoot, RearTop;

    // Feet lie 2 cm below the belt and tops 5 cm below the roof, so the pillars' ends are buried
    // in the body and the roof slab. The sides lean in by 12 cm, but by only 2 cm on a van.
    // Pillars and glass both take their corners from here, which keeps the panes in their frames.
    explicit Greenhouse(const CarShape& shape) {
        const float foot = shape.HalfWidth - kShoulder - kPillar / 2;
        const float top = foot - (shape.Rear == Back::Cargo ? 0.02f : 0.12f);
        const float eaves = shape.Roof - 0.05f;
        FrontFoot = {foot, shape.Belt - 0.02f, kDoorFront + 0.1f};
        FrontTop = {top, eaves, shape.RoofFront};
        MiddleFoot = {foot, shape.Belt - 0.02f, kDoorRear};
        MiddleTop = {top, eaves, kDoorRear};
        RearFoot = {foot, shape.Belt - 0.02f, shape.CabinRear};
        RearTop = {top, eaves, shape.RoofRear};
    }
};

Vec3 Mirrored(Vec3 point) {
    return point.WithX(-point.x);
}

void AddCabin(MeshBuilder& mesh, const CarShape& shape) {
    const Greenhouse house(shape);
    if (shape.Rear == Back::Open) {
        mesh.Paint(kSteel, kChrome).Beam(house.FrontTop, Mirrored(house.FrontTop), 0.05f);
        mesh.BothSides([&] { mesh.Beam(house.FrontFoot, house.FrontTop, 0.05f); });
        return;
    }
    Lacquer(mesh).BothSides([&] {
        mesh.Beam(house.FrontFoot, house.FrontTop, kPillar)
            .Beam(house.MiddleFoot, house.MiddleTop, kPillar)
            .Beam(house.RearFoot, house.RearTop, kPillar * 1.4f);
    });
    // Still in lacquer, and drawn once because it spans both sides. It overhangs the pillar tops
    // by 7 cm at each side and 8 cm at front and back.
    mesh.BevelledBox({0, shape.Roof - 0.045f, (shape.RoofFront + shape.RoofRear) / 2},
                     {2 * house.FrontTop.x + 0.14f, 0.1f, shape.RoofFront - shape.RoofRear + 0.16f}, 0.035f);
}

void AddCargoBox(MeshBuilder& mesh, const CarShape& shape) {
    // Starts 12 cm below the belt, where the body's chamfer begins, so the upright sides of the
    // box cover the chamfer.
    const float bottom = shape.Belt - kShoulder, middle = (shape.Tail + kDoorRear) / 2;
    Lacquer(mesh).Loft({Section(shape.Tail + 0.04f, shape.HalfWidth - 0.08f, bottom, shape.Roof - 0.03f),
                        Section(shape.Tail + kCapLength, shape.HalfWidth, bottom, shape.Roof + 0.03f),
                        Section(kDoorRear, shape.HalfWidth, bottom, shape.Roof + 0.03f)});
    mesh.Paint(kNavy, kMatt).Box({0, 1.45f, middle + 0.12f}, {2 * shape.HalfWidth + 0.02f, 0.4f, 1.5f});
    mesh.Paint(kGlass, kChrome).BothSides([&] { mesh.Box({0.4f, 1.58f, shape.Tail + 0.04f}, {0.62f, 0.42f, 0.03f}); });
}

void AddBed(MeshBuilder& mesh, const CarShape& shape) {
    const float front = shape.CabinRear, back = shape.Tail + kCapLength, middle = (front + back) / 2;
    const float width = shape.HalfWidth;
    // AddRear leaves the deck at 0.83 right up to the doors. This block raises the stretch behind
    // the seats, -0.75 to -0.5 on the pickup, back to the belt.
    Lacquer(mesh).Loft({Section(front, width, kWaist, shape.Belt), Section(kDoorRear, width, kWaist, shape.Belt)});
    mesh.BothSides([&] {
        mesh.ExtrudeZ({{width, kWaist},
                       {width, shape.Belt - kShoulder},
                       {width - kShoulder, shape.Belt},
                       {width - 0.18f, shape.Belt},
                       {width - 0.18f, kWaist}},
                      back, front);
    });
    mesh.Paint(kGunmetal, kMatt).Tile({0, kWaist + 0.04f, middle}, {2 * width - 0.36f, front - back});
    mesh.Paint(kWood, kMatt).BevelledBox({0.3f, kWaist + 0.3f, front - 0.45f}, {0.62f, 0.52f, 0.62f}, 0.03f);
}

void AddSportsTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float wing = shape.Tail + 0.22f;
    mesh.Paint(kBlack, kChrome).Box({0, shape.Belt + 0.22f, wing}, {2 * shape.HalfWidth - 0.1f, 0.04f, 0.34f});
    mesh.BothSides([&] {
        mesh.Paint(kBlack, kChrome).Box({0.55f, shape.Belt + 0.1f, wing}, {0.05f, 0.24f, 0.16f});
        Lacquer(mesh).Wedge({0.42f, shape.Belt + 0.11f, kDoorRear - 0.45f}, {0.42f, 0.22f, 0.9f});
        mesh.Paint(kSteel, kChrome)
            .Cylinder({0.5f, 0.3f, shape.Tail - 0.12f}, {0.5f, 0.3f, shape.Tail + 0.2f}, 0.06f, 6);
    });
}

Vec3 RoofMiddle(const CarShape& shape) {
    return {0, shape.Roof, (shape.RoofFront + shape.RoofRear) / 2};
}

// Uses the caller's paint. With no swell a half spans 0.07 to 0.57 m from the middle; with 0.07 it
// spans 0.035 to 0.605, which wraps the dark half without touching the other side.
void AddBeacon(MeshBuilder& mesh, const CarShape& shape, float side, float swell) {
    mesh.BevelledBox(RoofMiddle(shape) + Vec3{side * 0.32f, 0.11f, 0}, Vec3{0.5f, 0.13f, 0.24f} + Vec3::One() * swell,
                     0.03f);
}

void AddRoofSign(MeshBuilder& mesh, const CarDesign& design) {
    const Vec3 roof = RoofMiddle(design.Shape);
    if (design.Model == CarModel::Taxi) {
        mesh.Paint(kLamplight, kLit).TaperedBox(roof + Vec3{0, 0.1f, 0}, {0.62f, 0.2f, 0.24f}, {0.85f, 0.5f});
        mesh.Paint(kBlack, kMatt).Box(roof + Vec3{0, 0.09f, 0}, {0.36f, 0.06f, 0.22f});
    } else if (design.Model == CarModel::Police) {
        mesh.Paint(kWhite, kChrome).Box(roof + Vec3{0, 0.005f, 0}, {1.3f, 0.02f, 1.3f});
        mesh.Paint(kBlack, kMatt).Box(roof + Vec3{0, 0.04f, 0}, {1.2f, 0.06f, 0.2f});
        AddBeacon(mesh.Paint(kRed.Shaded(0.7f), kChrome), design.Shape, -1, 0);
        AddBeacon(mesh.Paint(kBlue.Shaded(0.7f), kChrome), design.Shape, 1, 0);
    }
}

// The style of the back picks the extras at the end. A boot needs none, as its shelf comes with
// the interior.
void AddShell(MeshBuilder& mesh, const CarDesign& design) {
    const CarShape& shape = design.Shape;
    AddFront(mesh, shape);
    AddRear(mesh, shape);
    AddTailLights(mesh.Paint(kRed.Shaded(0.55f), kChrome), shape, 0.04f);
    AddBumpers(mesh, shape);
    AddInterior(mesh, shape);
    AddCabin(mesh, shape);
    AddRoofSign(mesh, design);
    if (shape.Rear == Back::Cargo) AddCargoBox(mesh, shape);
    if (shape.Rear == Back::Bed) AddBed(mesh, shape);
    if (shape.Rear == Back::Open) AddSportsTrim(mesh, shape);
}

// Modelled shut and in its place on the car, so Whole can use it as it is and Door has only to
// move it. The 12 mm left free at each end of the doorway show as seams.
void AddRightDoor(MeshBuilder& mesh, const CarDesign& design) {
    const float outer = design.Shape.HalfWidth, inner = outer - kShoulder, belt = design.Shape.Belt;
    design.Model == CarModel::Police ? mesh.Paint(kWhite, kChrome) : Lacquer(mesh);
    mesh.ExtrudeZ({{outer, kSill}, {outer, belt - kShoulder}, {inner, belt}, {inner, kSill}}, kDoorRear + 0.012f,
                  kDoorFront - 0.012f);
    mesh.BevelledBox({outer + 0.05f, belt + 0.05f, kDoorFront - 0.14f}, {0.24f, 0.13f, 0.08f}, 0.025f);
    mesh.Paint(kGunmetal, kMatt).Box({outer, belt - 0.22f, kDoorRear + 0.2f}, {0.04f, 0.04f, 0.18f});

    if (design.Model == CarModel::Police) {
        mesh.Paint(kGold, kChrome).Cylinder({outer, 0.6f, 0.18f}, {outer + 0.012f, 0.6f, 0.18f}, 0.15f, 6);
    } else if (design.Model == CarModel::Taxi) {
        mesh.Paint(kBlack, kMatt);
        // A chequered band of 10 cm squares: even ones at height 0.68, odd ones at 0.58. Their
        // middles run from z = -0.4 to 0.7, which keeps the band within the door.
        for (int square = 0; square < 12; ++square) {
            mesh.Box({outer, square % 2 ? 0.58f : 0.68f, kDoorRear + 0.1f * static_cast<float>(square + 1)},
                     {0.02f, 0.1f, 0.1f});
        }
    }
}

// The same corners in both orders, so that the pane shows from inside the car and from outside.
void AddPane(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    mesh.Face({a, b, c, d}).Face({d, c, b, a});
}

// The name stands for the mesh, so parts that differ in shape must differ in name, as the two
// doors do. Pushing kRoadToCar first lets the model functions work in heights above the road: the
// sill at 0.26 ends up at -0.24.
Mesh& CarMesh(const CarDesign& design, const std::string& part, const std::function<void(MeshBuilder&)>& model) {
    return SharedMesh("Cars/" + design.Name() + part, [&](MeshBuilder& mesh) { model(mesh.Push(kRoadToCar)); });
}

}  // namespace

Mesh& Whole(const CarDesign& design) {
    return CarMesh(design, "", [&](MeshBuilder& mesh) {
        AddShell(mesh, design);
        mesh.BothSides([&] { AddRightDoor(mesh, design); });
    });
}

Mesh& WithoutDoors(const CarDesign& design) {
    return CarMesh(design, "Shell", [&](MeshBuilder& mesh) { AddShell(mesh, design); });
}

Mesh& Door(const CarDesign& design, float side) {
    return CarMesh(design, side < 0 ? "LeftDoor" : "RightDoor", [&](MeshBuilder& mesh) {
        // Brings the hinge to the origin, so that turning the object swings the door. For the left
        // door x is also mirrored: a sedan's outer face goes from 0.96 to -0.96, and taking away
        // the hinge's -0.96 leaves it at 0.
        AddRightDoor(mesh.Push(-design.Shape.Hinge(side), {}, {side, 1, 1}), design);
    });
}

Mesh& Glass(const CarDesign& design) {
    return CarMesh(design, "Glass", [&](MeshBuilder& mesh) {
        const Greenhouse house(design.Shape);
        mesh.Paint(kGlass.WithAlpha(0.42f), kChrome);
        AddPane(mesh, house.FrontFoot, house.FrontTop, Mirrored(house.FrontTop), Mirrored(house.FrontFoot));
        if (design.Shape.Rear == Back::Open) return;
        AddPane(mesh, house.RearFoot, house.RearTop, Mirrored(house.RearTop), Mirrored(house.RearFoot));
        // The doors' windows are wound down.
        mesh.BothSides([&] { AddPane(mesh, house.MiddleFoot, house.MiddleTop, house.RearTop, house.RearFoot); });
    });
}

Mesh& BrakeLights(const CarDesign& design) {
    return CarMesh(design, "BrakeLights", [&](MeshBuilder& mesh) {
        AddTailLights(mesh.Paint(Color::Hex(0xFF3020), kLit), design.Shape, 0.08f);
    });
}

Mesh& Beacon(const CarDesign& design, float side) {
    return CarMesh(design, side < 0 ? "RedBeacon" : "BlueBeacon", [&](MeshBuilder& mesh) {
        AddBeacon(mesh.Paint(Color::Hex(side < 0 ? 0xFF3838 : 0x48A0FF), kLit), design.Shape, side, 0.07f);
    });
}

// Centred on the hub with its axle along x, so it does without CarMesh and the drop into the car's
// space.
Mesh& Wheel() {
    return SharedMesh("Cars/Wheel", [](MeshBuilder& mesh) {
        constexpr float kRadius = CarShape::kWheelRadius, kFace = CarShape::kWheelWidth / 2;
        mesh.Paint(kRubber, kMatt).Cylinder({-kFace, 0, 0}, {kFace, 0, 0}, kRadius, 14);
        mesh.Paint(kLightGrey, kChrome).Cylinder({-kFace - 0.01f, 0, 0}, {kFace + 0.01f, 0, 0}, kRadius * 0.62f, 10);
        mesh.Paint(kGunmetal, kMatt);
        for (int slot = 0; slot < 5; ++slot) {
            // The slots are 72 degrees apart and stand 5 mm out of the hub cap on each face.
            // Without the Pop each turn would add to the one before.
            mesh.Push({}, Quat::Euler(72.0f * static_cast<float>(slot), 0, 0))
                .Box({0, kRadius * 0.38f, 0}, {2 * kFace + 0.03f, 0.09f, 0.06f})
                .Pop();
        }
    });
}

}  // namespace sample::car_meshes
