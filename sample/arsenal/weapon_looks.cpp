/*
 * Draws the weapons from the side as lists of flat and round pieces, and derives from that drawing
 * the model, the icon, the muzzle and the second hand's hold. DesignOf is the one source of the
 * shapes and makes a fresh copy for each caller. For the model, still pieces go into a single
 * mesh, while spinning ones become a child object that can turn by itself. For the icon, the same
 * outlines are scaled to fit the picture and painted flat. A change to a design therefore shows in
 * the hand and on the HUD together.
 */
#include "sample/arsenal/weapon_looks.h"

#include "engine/render/mesh_renderer.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/ui/painter.h"
#include "sample/ui/theme.h"

namespace sample {
namespace {

using namespace palette;

/// One solid of a weapon. Its points are (forward, up) in metres from the fist.
struct Piece {
    // A round piece needs exactly four corners in the order that Taper writes them: low rear, low
    // front, high front, high rear. Cone reads its two ends by these positions.
    std::vector<Vec2> Outline;
    float Width = 0;  ///< 0 for a piece that is round about the forward axis
    Color Paint;
    bool Glows = false;
    // A spinning piece stays out of the weapon's own mesh, and AddBarrels builds it from its axis
    // and radius instead. It must therefore be a round piece.
    bool Spins = false;
};

struct Design {
    std::vector<Piece> Pieces;
    // For each gun it lies a little ahead of the frontmost piece, 0.22 against 0.21 for the
    // pistol. The bat sets none.
    Vec2 Muzzle;
    std::optional<Vec2> Support;  ///< where the other hand holds a gun that takes two
};

// The width must be above 0, or ModelPiece would take the slab for a round piece.
Piece Slab(Vec2 low, Vec2 high, float width, Color paint) {
    return {{low, {high.x, low.y}, high, {low.x, high.y}}, width, paint};
}

Piece Taper(float from, float to, float height, float fromRadius, float toRadius, Color paint) {
    return {
        {{from, height - fromRadius}, {to, height - toRadius}, {to, height + toRadius}, {from, height + fromRadius}},
        0,
        paint};
}

Piece Tube(float from, float to, float height, float radius, Color paint) {
    return Taper(from, to, height, radius, radius, paint);
}

Piece Glowing(Piece piece) {
    piece.Glows = true;
    return piece;
}

Piece Spinning(Piece piece) {
    piece.Spins = true;
    return piece;
}

// The shift along the gun serves for a second handle. Where a launcher has one, its Support has
// the same forward distance, so the two must be changed together.
Piece Handle(Color paint, float at = 0) {
    return {{{at - 0.05f, -0.07f}, {at + 0.01f, -0.07f}, {at + 0.04f, 0.06f}, {at - 0.025f, 0.06f}}, 0.04f, paint};
}

Piece Stock(Color paint) {
    return {{{-0.3f, -0.03f}, {-0.04f, 0.05f}, {-0.04f, 0.11f}, {-0.3f, 0.1f}}, 0.05f, paint};
}

// The order of the pieces matters to the icon, where a later piece is painted over an earlier one.
Design DesignOf(Arm arm) {
    switch (arm) {
        case Arm::Bat:
            return {{Tube(-0.14f, -0.11f, 0, 0.032f, kBlack), Tube(-0.11f, 0.16f, 0, 0.021f, kRed),
                     Taper(0.16f, 0.5f, 0, 0.021f, 0.047f, kWood), Tube(0.5f, 0.76f, 0, 0.047f, kWood),
                     Taper(0.76f, 0.79f, 0, 0.047f, 0.03f, kWood)}};
        case Arm::Pistol:
            return {{Handle(kBrown), Slab({-0.045f, 0.055f}, {0.21f, 0.115f}, 0.046f, kSteel),
                     Slab({0.02f, 0.03f}, {0.17f, 0.055f}, 0.04f, kGunmetal),
                     Slab({0.18f, 0.115f}, {0.2f, 0.13f}, 0.012f, kBlack)},
                    {0.22f, 0.09f}};
        case Arm::Shotgun:
            return {{Stock(kWood), Handle(kWood), Slab({-0.05f, 0.04f}, {0.17f, 0.12f}, 0.056f, kGunmetal),
                     Tube(0.17f, 0.66f, 0.1f, 0.022f, kSteel), Tube(0.17f, 0.58f, 0.058f, 0.018f, kGunmetal),
                     Tube(0.24f, 0.44f, 0.055f, 0.035f, kWood)},
                    {0.67f, 0.1f},
                    Vec2{0.34f, 0.055f}};
        case Arm::Rifle:
            return {{Stock(kBlack),
                     Handle(kBlack),
                     Slab({-0.05f, 0.04f}, {0.22f, 0.125f}, 0.056f, kGunmetal),
                     {{{0.1f, 0.04f}, {0.17f, 0.04f}, {0.23f, -0.11f}, {0.16f, -0.14f}}, 0.036f, kOrange},
                     Slab({0.22f, 0.055f}, {0.43f, 0.12f}, 0.062f, kSand),
                     Tube(0.43f, 0.68f, 0.09f, 0.016f, kSteel),
                     Slab({0.02f, 0.125f}, {0.15f, 0.165f}, 0.03f, kBlack),
                     Slab({0.6f, 0.1f}, {0.62f, 0.155f}, 0.014f, kBlack)},
                    {0.69f, 0.09f},
                    Vec2{0.32f, 0.07f}};
        case Arm::Minigun:
            return {
                {Handle(kBlack), Slab({-0.12f, 0.02f}, {0.28f, 0.18f}, 0.15f, kGunmetal),
                 Slab({0.07f, -0.13f}, {0.26f, 0.02f}, 0.17f, kYellow),
                 Slab({0.04f, 0.18f}, {0.22f, 0.22f}, 0.03f, kBlack), Spinning(Tube(0.28f, 0.9f, 0.1f, 0.055f, kSteel)),
                 Tube(0.42f, 0.47f, 0.1f, 0.078f, kBlack), Tube(0.78f, 0.83f, 0.1f, 0.078f, kBlack)},
                {0.91f, 0.1f},
                Vec2{0.13f, 0.2f}};
        case Arm::EnergyGun:
            return {{Handle(kNavy),
                     {{{-0.2f, 0.02f}, {0.3f, 0.04f}, {0.26f, 0.15f}, {-0.1f, 0.16f}}, 0.07f, kWhite},
                     Glowing(Slab({-0.04f, 0.08f}, {0.2f, 0.115f}, 0.08f, kCyan)),
                     Glowing(Tube(0.28f, 0.5f, 0.095f, 0.022f, kCyan)),
                     Tube(0.33f, 0.355f, 0.095f, 0.058f, kNavy),
                     Tube(0.39f, 0.415f, 0.095f, 0.05f, kNavy),
                     Tube(0.45f, 0.475f, 0.095f, 0.042f, kNavy)},
                    {0.51f, 0.095f},
                    Vec2{0.2f, 0.04f}};
        case Arm::RocketLauncher:
            return {
                {Handle(kBlack), Handle(kBlack, 0.24f), Tube(-0.42f, 0.46f, 0.12f, 0.06f, kLeaves),
                 Taper(-0.56f, -0.42f, 0.12f, 0.09f, 0.06f, kGunmetal), Taper(0.46f, 0.56f, 0.12f, 0.05f, 0.085f, kRed),
                 Taper(0.56f, 0.74f, 0.12f, 0.085f, 0.015f, kRed), Slab({0.06f, 0.18f}, {0.12f, 0.25f}, 0.03f, kBlack)},
                {0.75f, 0.12f},
                Vec2{0.24f, 0}};
        case Arm::FireLauncher:
            return {{Stock(kGunmetal), Handle(kBlack), Slab({-0.05f, 0.04f}, {0.08f, 0.14f}, 0.06f, kGunmetal),
                     Tube(0.08f, 0.26f, 0.06f, 0.09f, kOrange), Tube(0.26f, 0.56f, 0.1f, 0.045f, kGunmetal),
                     Tube(0.52f, 0.58f, 0.1f, 0.056f, kRed), Handle(kBlack, 0.38f)},
                    {0.7f, 0.1f},
                    Vec2{0.38f, 0}};
        case Arm::HomingLauncher:
            return {{Handle(kBlack), Slab({-0.44f, 0.06f}, {0.56f, 0.22f}, 0.16f, kNavy),
                     Slab({0.5f, 0.04f}, {0.62f, 0.24f}, 0.2f, kLightGrey),
                     Slab({-0.5f, 0.04f}, {-0.4f, 0.24f}, 0.2f, kLightGrey),
                     Slab({0.04f, 0.22f}, {0.24f, 0.3f}, 0.07f, kBlack),
                     Glowing(Slab({0.3f, 0.12f}, {0.44f, 0.16f}, 0.17f, kRed))},
                    {0.7f, 0.14f}};
    }
    // An arm without a case stops here, rather than going on with an empty design.
    throw Error("no such weapon");
}

// Forward becomes z and up becomes y, in the plane x = 0. The pistol's muzzle (0.22, 0.09) becomes
// (0, 0.09, 0.22).
Vec3 InGrip(Vec2 point) {
    return {0, point.y, point.x};
}

/// The axis of a round piece, and its radius at each end.
struct Cone {
    explicit Cone(const Piece& piece) {
        const std::vector<Vec2>& corners = piece.Outline;
        // Corners 0 and 3 are the rear end, and 1 and 2 the front. Their midpoints lie on the
        // axis, and the height of the upper corner above it is the radius.
        From = InGrip((corners[0] + corners[3]) / 2);
        To = InGrip((corners[1] + corners[2]) / 2);
        FromRadius = corners[3].y - From.y;
        ToRadius = corners[2].y - To.y;
    }

    Vec3 From, To;
    float FromRadius, ToRadius;
};

void ModelPiece(MeshBuilder& mesh, const Piece& piece) {
    mesh.Paint(piece.Paint, {.Glow = piece.Glows ? 1.0f : 0});
    if (piece.Width > 0) {
        // Half the width goes to each side, which keeps the piece centred on the plane of the
        // drawing.
        mesh.ExtrudeX(piece.Outline, -piece.Width / 2, piece.Width / 2);
    } else {
        const Cone cone(piece);
        mesh.Cone(cone.From, cone.To, cone.FromRadius, cone.ToRadius);
    }
}

void AddBarrels(Object& gun, const Piece& piece) {
    constexpr int kBarrels = 6;
    constexpr float kBarrelRadius = 0.016f;
    // The child sits at the rear end of the axis and is turned so that its own x points down the
    // gun. Turning it about x then spins the barrels in place.
    const Cone bundle(piece);
    AddModel(gun.CreateChild(kMinigunBarrels, bundle.From, Quat::Euler(0, -90, 0)),
             SharedMesh("Weapons/MinigunBarrels", [&](MeshBuilder& mesh) {
                 const Vec3 length{Distance(bundle.From, bundle.To), 0, 0};
                 for (int barrel = 0; barrel < kBarrels; ++barrel) {
                     // The barrels stand 60 degrees apart, with their centres 0.055 - 0.008 =
                     // 0.047 from the axis. Their outer edge is at 0.047 + 0.016 = 0.063, inside
                     // the minigun's two still rings of radius 0.078.
                     const Vec3 start = Quat::Euler(360.0f * barrel / kBarrels, 0, 0) *
                                        Vec3{0, bundle.FromRadius - kBarrelRadius / 2, 0};
                     mesh.Paint(piece.Paint).Cylinder(start, start + length, kBarrelRadius, 6);
                 }
             }));
}

// Icons are twice as wide as high, and the painter's picture is 100 units high.
constexpr Vec2 kIconUnits{200, 100};
constexpr int kIconPixels = 128;

Sprite& WeaponIcon(const std::string& name, const std::function<void(Painter&)>& paint) {
    Sprite& icon = ui::PaintedSprite("Weapons/" + name, 2 * kIconPixels, kIconPixels, paint);
    icon.UnitsPerPixel = 0.55f;
    return icon;
}

}  // namespace

void AddWeaponModel(Object& object, Arm arm) {
    const Design design = DesignOf(arm);
    AddModel(object, SharedMesh("Weapons/" + EnumName(arm), [&](MeshBuilder& mesh) {
                 // Stands the bat on end: what is drawn forward along z points up along y. AddBat
                 // centres its strike on y to match. MuzzleOf and SupportOf do not make this turn,
                 // and the bat's design sets neither point.
                 if (arm == Arm::Bat) mesh.Push({}, Quat::Euler(-90, 0, 0));
                 for (const Piece& piece : design.Pieces) {
                     if (!piece.Spins) ModelPiece(mesh, piece);
                 }
             }));
    for (const Piece& piece : design.Pieces) {
        if (piece.Spins) AddBarrels(object, piece);
    }
}

Vec3 MuzzleOf(Arm arm) {
    return InGrip(DesignOf(arm).Muzzle);
}

std::optional<Vec3> SupportOf(Arm arm) {
    const std::optional<Vec2> support = DesignOf(arm).Support;
    // The bat and the pistol end here, being held in one hand as far as their designs go.
    if (!support) return std::nullopt;
    return InGrip(*support);
}

Sprite& IconOf(Arm arm) {
    return WeaponIcon(EnumName(arm), [arm](Painter& painter) {
        constexpr float kMargin = 20;
        constexpr float kRim = 2.5f;
        Design design = DesignOf(arm);
        // The box starts at the fist, so the origin is inside it even if no piece touches it.
        Vec2 low, high;
        for (const Piece& piece : design.Pieces) {
            for (const Vec2 point : piece.Outline) {
                low = Min(low, point);
                high = Max(high, point);
            }
        }
        // The tighter side decides, so the shape keeps its proportions. The pistol is 0.26 by 0.2,
        // which gives min(180 / 0.26, 80 / 0.2) = 400, and it is drawn 104 by 80 units.
        const float scale =
            std::min((kIconUnits.x - kMargin) / (high - low).x, (kIconUnits.y - kMargin) / (high - low).y);
        for (Piece& piece : design.Pieces) {
            // The points are moved in place, so the second loop below paints them already scaled
            // and centred on (100, 50).
            for (Vec2& point : piece.Outline) point = (point - (low + high) / 2) * scale + kIconUnits / 2;
            // The rims of the whole weapon are painted before the first colour. Were each piece
            // finished in turn, the rim of one would cut across its neighbour.
            painter.Fill(Shape::Polygon(piece.Outline).Grown(kRim), ui::kText);
        }
        for (const Piece& piece : design.Pieces) painter.Fill(Shape::Polygon(piece.Outline), piece.Paint);
    });
}

Sprite& FistsIcon() {
    return WeaponIcon("Fists", [](Painter& painter) {
        // The fist is drawn for a square picture, so it moves (200 - 100) / 2 = 50 units right to
        // the middle of the wide one.
        painter.Fill(IconShape(Icon::Fist).Moved({(kIconUnits.x - kIconUnits.y) / 2, 0}), ui::kText);
    });
}

}  // namespace sample
