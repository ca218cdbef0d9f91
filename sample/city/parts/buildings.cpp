/*
 * Assembles houses, offices, towers and warehouses from shared pieces: textured wall panels,
 * roofs, shop fronts and rooftop clutter. AddStoreys draws walls and adds no collider, so each
 * kind of building follows it with a flat or pitched roof, which also makes the body below it
 * solid. Storeys::Top() carries the height from one piece to the next. Styles, colours and extras
 * are drawn from the one stream in site.Random, so adding, dropping or reordering a draw changes
 * the choices that come after it.
 */
#include "sample/city/parts/buildings.h"

#include "sample/city/parts/fixtures.h"

namespace sample {
namespace {

using namespace palette;

// Style and colour are picked as one entry, so a kind of wall comes only in the colours listed
// beside it.
struct Look {
    Facade Style;
    Color Paint;
};

constexpr Look kHouseLooks[] = {
    {Facade::Sash, Color::Hex(0xF0C987)},     {Facade::Sash, Color::Hex(0xE79A86)},
    {Facade::Sash, Color::Hex(0x9CC3D5)},     {Facade::Sash, Color::Hex(0xA9C9A0)},
    {Facade::Sash, Color::Hex(0xC9B3D6)},     {Facade::Shutters, Color::Hex(0xF5E6C8)},
    {Facade::Shutters, Color::Hex(0xF2B56B)}, {Facade::Shutters, Color::Hex(0xEDB7A8)},
    {Facade::Brick, Color::Hex(0xC66B50)},    {Facade::Brick, Color::Hex(0xA65A4A)},
    {Facade::Brick, Color::Hex(0xD9A273)},
};

constexpr Look kOfficeLooks[] = {
    {Facade::Ribbon, kWhite},
    {Facade::Ribbon, Color::Hex(0xE3C9A5)},
    {Facade::Ribbon, Color::Hex(0xD98C6C)},
    {Facade::Piers, kCream},
    {Facade::Piers, Color::Hex(0xD8B08C)},
    {Facade::Piers, Color::Hex(0xB9C4D0)},
    {Facade::Glass, Color::Hex(0x9CCBF0)},
    {Facade::Glass, Color::Hex(0x8FDCCF)},
    {Facade::Glass, Color::Hex(0x7FA3DE)},
};

constexpr Color kShedColors[] = {Color::Hex(0x8FB0C4), Color::Hex(0xC98F6B), Color::Hex(0xA3B899), kLightGrey};
constexpr Color kTileColors[] = {Color::Hex(0xC4593F), Color::Hex(0x5C6678), Color::Hex(0xA8503C)};
constexpr Color kRoofing = Color::Hex(0x8E9097);

// Rounds to the nearest whole bay and lets the picture stretch to fit: a 10 m wall gives 3.125, so
// 3 bays. A very narrow wall still gets one, which keeps divisions by the count away from zero.
int BaysIn(float width) {
    return std::max(1, RoundToInt(width / kBayWidth));
}

/// Calls `build(width, z)` for each wall, in a frame where that wall is the front one.
template <class Build>
void ForEachWall(Site& site, Vec2 size, Build build) {
    // Odd sides swap the two dimensions. For a building of 10 by 20 m, side 0 gets width 10 at z =
    // -10 and side 1 gets width 20 at z = -5.
    for (const int side : {0, 1, 2, 3}) {
        site.At({}, 90.0f * side, [&] { build(size[side % 2], -size[1 - side % 2] / 2); });
    }
}

// `wall` is measured in x and height. The panel takes the paint last set on the Shell, so callers
// set that first.
void AddPanel(Site& site, Rect wall, float z, Rect picture) {
    site.Shell.Picture({wall.x, wall.y, z}, {wall.x, wall.Top(), z}, {wall.Right(), wall.Top(), z},
                       {wall.Right(), wall.y, z}, picture);
}

/// A band round the building, standing out from its walls.
void AddCornice(Site& site, Vec2 size, float height, Color color) {
    site.Near.Paint(color).Box({0, height, 0}, {size.x + 0.3f, 0.24f, size.y + 0.3f});
}

void AddShopFronts(Site& site, Vec2 size, Color paint) {
    // A 16 m front has 5 bays, hence 2 shops of 8 m. They hang 4 cm before the wall, since in the
    // same plane they would flicker against the ground floor's own panels.
    const int shops = std::max(1, BaysIn(size.x) / kBaysPerShop);
    const float width = size.x / shops, z = -size.y / 2 - 0.04f;
    const int first = site.Random.Range(0, kShopCount);
    for (int i = 0; i < shops; ++i) {
        // 5 shares no factor with the 16 shops, so none repeats until all have had a turn: 14 is
        // followed by 3, then 8.
        const int shop = (first + 5 * i) % kShopCount;
        const Rect front{i * width - size.x / 2, 0, width, kGroundFloorHeight};
        site.Shell.Paint(paint);
        AddPanel(site, front, z, ShopArea(shop));
        if (site.Random.Chance(0.7f))
            AddAwning(site.Detail, {front.Center().x, 3.12f, z}, width * 0.9f, ShopColor(shop));
    }
}

void AddBalconies(Site& site, const Storeys& storeys) {
    const int bays = BaysIn(storeys.Size.x);
    for (int floor = 0; floor < storeys.Count; ++floor) {
        // Only the outermost bays of the front get one. With 4 bays on 12.8 m they centre on x =
        // -4.8 and 4.8.
        for (const int bay : {0, bays - 1}) {
            const Vec3 at{((bay + 0.5f) / bays - 0.5f) * storeys.Size.x, storeys.Base + floor * storeys.Height + 0.85f,
                          -storeys.Size.y / 2 - 0.25f};
            site.Detail.Paint(kWhite).Box(at, {2, 0.55f, 0.5f});
            site.Detail.Paint(site.Random.Chance(0.35f) ? kPink : kLeaves)
                .TaperedBox(at + Vec3{0, 0.39f, 0}, {1.8f, 0.24f, 0.42f}, {0.85f, 0.4f});
        }
    }
}

void AddPitchedRoof(Site& site, Vec2 size, float top) {
    constexpr float kRise = 2.4f;
    // The ridge is scaled per side, to 0.74 of the eaves on a 10 m side. Both sides must be longer
    // than 2.6 m, or the scale falls to zero or below.
    site.Shell.Paint(site.Random.Pick(kTileColors))
        .TaperedBox({0, top + kRise / 2, 0}, {size.x + 0.4f, kRise, size.y + 0.4f},
                    {1 - 2.6f / size.x, 1 - 2.6f / size.y});
    site.Near.Paint(kBrick).Box({size.x / 4, top + kRise + 0.6f, 1}, {1.2f, 1.2f, 0.8f});
    // The walls below are made solid here. The roof gets a plain box, drawn in from the eaves
    // because the slopes lean inwards.
    site.GuardedSolid({0, top / 2, 0}, {size.x, top, size.y});
    site.Solid({0, top + kRise / 2, 0}, {size.x - 1.8f, kRise, size.y - 1.8f});
}

void AddRoofClutter(Site& site, Vec2 size, float top, Color paint) {
    RandomStream& random = site.Random;
    site.Block(paint.Shaded(0.9f), {-size.x / 5, top, size.y / 5}, {size.x / 4, 2.5f, size.y / 4});
    site.At({size.x / 4, top, -size.y / 6}, 0, [&] { AddAirVent(site); });
    if (random.Chance(0.3f)) site.At({size.x / 4, top, size.y / 4}, 0, [&] { AddWaterTank(site); });
    // The billboard's pictures are 12 m wide, so narrower roofs go without. The width is tested
    // first, and a narrow roof therefore uses up no draw.
    if (size.x > 12 && random.Chance(0.16f)) {
        site.At({0, top, 1.5f - size.y / 2}, 180, [&] { AddBillboard(site, random.Range(0, kPosterCount), 1.5f); });
    }
}

void AddLobby(Site& site, Vec2 size, Color paint) {
    const Color stone = Lerp(paint, kWhite, 0.6f);
    AddStoreys(site, {.Size = size, .Height = kGroundFloorHeight, .Style = Facade::Lobby, .Paint = stone});
    AddCornice(site, size, kGroundFloorHeight, stone);
}

}  // namespace

// A Count of zero draws nothing and leaves Top() equal to Base, so a roof can still be set on the
// result.
void AddStoreys(Site& site, const Storeys& storeys) {
    ForEachWall(site, storeys.Size, [&](float width, float z) {
        for (int floor = 0; floor < storeys.Count; ++floor) {
            const float base = storeys.Base + floor * storeys.Height;
            // Less of the sky reaches the bottom of a street.
            site.Shell.Paint(storeys.Paint.Shaded(Lerp(0.93f, 1, base / 20)));
            // The first bay is drawn anew for each wall and floor, so that blinds and doors do not
            // line up in columns. The run may pass the end of the picture's row, where it repeats.
            AddPanel(site, {-width / 2, base, width, storeys.Height}, z,
                     FacadeArea(storeys.Style, site.Random.Range(0, kBaysPerRow), BaysIn(width)));
        }
    });
}

void AddFlatRoof(Site& site, Vec2 size, float base, float top, Color rim) {
    constexpr float kRimWidth = 0.5f, kRimHeight = 0.25f, kOverhang = 0.2f;
    site.Shell.Paint(kRoofing.Shaded(site.Random.Range(0.9f, 1.15f))).Tile({0, top, 0}, size);
    // On a 10 m wall the rim runs from x = -4.7 to 5.2. The next wall's rim fills the corner left
    // open, so no two tops overlap in one plane.
    ForEachWall(site, size, [&](float width, float z) {
        // Each length of rim covers one corner and stops short of the next.
        site.Near.Paint(rim).Box({kRimWidth / 2, top, z + kRimWidth / 2 - kOverhang},
                                 {width + 2 * kOverhang - kRimWidth, 2 * kRimHeight, kRimWidth});
    });
    // Callers pass the height where this body starts, which is 0 when the walls reach the ground.
    site.GuardedSolid({0, (base + top) / 2, 0}, {size.x, top - base, size.y});
}

void AddTownhouse(Site& site, Vec2 size, int storeys) {
    RandomStream& random = site.Random;
    const auto [style, paint] = random.Pick(kHouseLooks);
    const Color trim = Lerp(paint, kWhite, 0.75f);
    // The ground floor counts as one of `storeys`, so a house of one storey has none here and its
    // roof rests at 4.2 m.
    const Storeys upper{.Size = size, .Base = kGroundFloorHeight, .Count = storeys - 1, .Style = style, .Paint = paint};

    AddStoreys(site,
               {.Size = size, .Height = kGroundFloorHeight, .Style = Facade::Doors, .Paint = Lerp(paint, trim, 0.4f)});
    if (random.Chance(0.65f)) AddShopFronts(site, size, paint);
    // Cornices stand 15 cm out from each wall and run into those of a touching house. The small
    // random lift makes it unlikely that their faces share a plane.
    AddCornice(site, size, kGroundFloorHeight + random.Range(0.0f, 0.05f), trim);
    AddStoreys(site, upper);
    if (style != Facade::Brick && random.Chance(0.5f)) AddBalconies(site, upper);

    if (style == Facade::Shutters || random.Chance(0.2f)) {
        AddPitchedRoof(site, size, upper.Top());
    } else {
        AddFlatRoof(site, size, 0, upper.Top(), trim);
        AddRoofClutter(site, size, upper.Top(), paint);
    }
}

void AddOfficeBlock(Site& site, Vec2 size, int storeys) {
    const auto [style, paint] = site.Random.Pick(kOfficeLooks);
    const Storeys upper{.Size = size, .Base = kGroundFloorHeight, .Count = storeys - 1, .Style = style, .Paint = paint};
    AddLobby(site, size, paint);
    // The same mix as the lobby's stone, so the shop fronts blend into the walls beside them.
    if (site.Random.Chance(0.4f)) AddShopFronts(site, size, Lerp(paint, kWhite, 0.6f));
    AddStoreys(site, upper);
    AddFlatRoof(site, size, 0, upper.Top(), Lerp(paint, kWhite, 0.6f));
    AddRoofClutter(site, size, upper.Top(), kLightGrey);
}

void AddSkyscraper(Site& site, Vec2 size, int storeys) {
    struct Tier {
        float Width;   ///< share of the podium's
        float Height;  ///< share of the storeys
    };
    // Widths are shares of the podium and not of the tier below: 30 m gives 30, 21, 16.2 and 10.8
    // m. Each height is rounded by itself, so the sum can miss `storeys`: 24 gives 2 + 13 + 6 + 2
    // = 23. The lobby comes on top of that.
    constexpr Tier kTiers[] = {{1, 0.1f}, {0.7f, 0.55f}, {0.54f, 0.25f}, {0.36f, 0.1f}};
    const auto [style, paint] = site.Random.Pick(kOfficeLooks);
    const Color trim = Lerp(paint, kWhite, 0.6f);

    AddLobby(site, size, paint);
    float base = 0, top = kGroundFloorHeight;
    for (const Tier& tier : kTiers) {
        const Storeys part{.Size = size * tier.Width,
                           .Base = top,
                           .Count = RoundToInt(storeys * tier.Height),
                           .Style = style,
                           .Paint = paint};
        AddStoreys(site, part);
        // `base` is still 0 for the first tier, so its collider takes in the lobby. Later tiers
        // start at the roof beneath them, which is why both heights move up together afterwards.
        AddFlatRoof(site, part.Size, base, part.Top(), trim);
        base = top = part.Top();
    }
    if (style == Facade::Piers) {
        site.Shell.Paint(Color::Hex(0x6DB5A0))
            .TaperedBox({0, top + 6, 0}, Vec3::FromXZ(size * 0.3f, 12), {0.04f, 0.04f});
        // Covers the lower half of the 12 m spire. The mast starts at the same point and is at
        // least 16 m high, so it comes out through the tip.
        site.Solid({0, top + 3, 0}, Vec3::FromXZ(size * 0.2f, 6));
    }
    site.At({0, top, 0}, 0, [&] { AddMast(site, site.Random.Range(16.0f, 24.0f)); });
}

void AddWarehouse(Site& site, Vec2 size) {
    constexpr float kHeight = 7, kToothWidth = 8, kToothHeight = 2;
    const Color paint = site.Random.Pick(kShedColors);
    AddStoreys(site, {.Size = size, .Height = kHeight, .Style = Facade::Sheds, .Paint = paint});
    AddFlatRoof(site, size, 0, kHeight, paint.Shaded(0.7f));
    // 30 m leaves room for 3 teeth, centred on x = -8, 0 and 8. Below 10 m there are none and the
    // roof stays flat.
    const int teeth = FloorToInt((size.x - 2) / kToothWidth);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        site.At({(tooth - (teeth - 1) / 2.0f) * kToothWidth, kHeight, 0}, 90, [&] {
            site.Shell.Paint(paint.Shaded(0.85f))
                .Wedge({0, kToothHeight / 2, 0}, {size.y - 4, kToothHeight, kToothWidth - 2});
            // Each tooth is turned so that its length runs along z. The slope climbs from z = -3
            // to 3 in that frame, matching the wedge's depth of 6 m.
            site.Slope({0, 0, 1 - kToothWidth / 2}, {0, kToothHeight, kToothWidth / 2 - 1}, size.y - 4, 0.5f);
        });
    }
}

}  // namespace sample
