/*
 * Paints the picture that the walls, shop fronts and posters share, and tells callers which part
 * of it to use. It is 8 bays by 16 rows of 128 pixels, so 1024 by 2048. PaintFacades hands each
 * painter a canvas found through the same area functions that the meshes use, so painting and
 * lookup cannot drift apart. Alpha says how much of a wall's own paint a pixel takes: Wall() gives
 * 1, Fixed() gives 0, and tinted glass lies between. A painter's `variant` is the bay's number in
 * its row.
 */
#include "sample/city/parts/facades.h"

#include "engine/render/texture.h"
#include "sample/city/parts/canvas.h"
#include "sample/kit/palette.h"
#include "sample/prelude.h"

namespace sample {
namespace {

using namespace palette;

// Must cover the last row of Facade: Shops is row 11 and takes four rows, which puts Posters at
// 15.
constexpr int kRowCount = 16;
constexpr float kCell = 128;  ///< pixels across one bay, and up one row

/// Takes the wall's own colour, lighter or darker.
constexpr Color Wall(float shade = 1) {
    return {shade, shade, shade, 1};
}

/// Keeps its colour whatever the wall's.
constexpr Color Fixed(Color color) {
    return color.WithAlpha(0);
}

constexpr Color kFrame = Fixed(kWhite.Shaded(0.92f));
constexpr Color kDarkFrame = Fixed(kGunmetal);
constexpr Color kDeepGlass = Fixed(Color::Hex(0x27405A));
constexpr Color kBrightGlass = Fixed(Color::Hex(0x5F8FB5));

struct Shop {
    const char* Name;
    Color Paint;
};

// Sixteen shops of two bays fill exactly the four rows between Shops and Posters. More of them
// would run into the posters.
constexpr Shop kShops[kShopCount] = {
    {"BAKERY", kBrown},  {"PIZZA", kRed},      {"BOOKS", kNavy},    {"FLOWERS", kGreen},
    {"CAFE", kTeal},     {"RECORDS", kPurple}, {"MARKET", kOrange}, {"BARBER", kBlue},
    {"NOODLES", kRed},   {"PHARMACY", kGreen}, {"SHOES", kBlack},   {"ICE CREAM", kPink},
    {"HARDWARE", kNavy}, {"DINER", kTeal},     {"TOYS", kOrange},   {"FRESH FISH", kBlue},
};

/// Glass with the shadow of its lintel, and in some bays a blind.
void PaintPane(Canvas& bay, Rect pane, int variant) {
    // Indexed by variant, which must stay within 0 to 7. Variant 0 has no blind, so painters pass
    // it where none should show.
    constexpr float kBlinds[kBaysPerRow] = {0, 0.35f, 0, 0, 0.65f, 0, 0.2f, 0};
    // The upper colour has four steps, from 0.55 to 1 of the way to bright glass, so that
    // neighbouring panes differ.
    bay.Fade(pane, kDeepGlass, Lerp(kDeepGlass, kBrightGlass, 0.55f + 0.15f * (variant * 5 % 4)));
    const float blind = pane.height * kBlinds[variant];
    bay.Fill({pane.x, pane.Top() - blind, pane.width, blind}, Fixed(kCream.Shaded(0.8f)));
    // Comes last so that the lintel's shadow also falls on a blind.
    bay.Fill({pane.x, pane.Top() - 4, pane.width, 4}, kDeepGlass.Shaded(0.7f));
}

void PaintWindow(Canvas& bay, Rect pane, int variant) {
    // Layers go from back to front: this fills 4 pixels more than the pane on every side, and the
    // pane then covers all but that border.
    bay.Fill({pane.x - 4, pane.y - 4, pane.width + 8, pane.height + 8}, kFrame);
    PaintPane(bay, pane, variant);
    bay.Fill({pane.Center().x - 1, pane.y, 2, pane.height}, kFrame);
    bay.Fill({pane.x, pane.y + pane.height * 0.64f, pane.width, 2}, kFrame);
    // The sill's shadow takes the wall's colour. The sill is painted after it and covers its top
    // pixel row.
    bay.Fill({pane.x - 7, pane.y - 11, pane.width + 14, 4}, Wall(0.68f));
    bay.Fill({pane.x - 8, pane.y - 8, pane.width + 16, 5}, kFrame);
}

void PaintSash(Canvas bay, int variant) {
    bay.Fill({0, 0, kCell, 3}, Wall(0.88f)).Fill({32, 108, 64, 6}, Wall(0.84f));
    PaintWindow(bay, {41, 36, 46, 68}, variant);
}

void PaintShutters(Canvas bay, int variant) {
    // The shutters span 23 to 41 and 87 to 105, so they touch the window's frame, which runs from
    // 41 to 87.
    for (const float x : {23.0f, 87.0f}) {
        bay.Fill({x, 32, 18, 74}, Fixed(Color::Hex(0x2F6F6A)));
        for (float y = 37; y < 102; y += 7) bay.Fill({x + 3, y, 12, 2}, Fixed(Color::Hex(0x22524F)));
    }
    PaintWindow(bay, {45, 36, 38, 66}, variant);
}

void PaintBrick(Canvas bay, int variant) {
    // Seeded with the bay's number, so a bay gets the same bricks each time the picture is
    // painted.
    RandomStream random(variant);
    for (int course = 0; course < 16; ++course) {
        // Odd courses start at -8 and the canvas cuts them at both edges, leaving half a brick on
        // each side. Since 16 divides 128, the pattern goes on into the next bay. Bricks of 15 by
        // 7 leave one pixel for the joints.
        for (float x = course % 2 * -8.0f; x < kCell; x += 16) {
            bay.Fill({x, course * 8.0f, 15, 7}, Wall(random.Range(0.86f, 0.98f)));
        }
    }
    bay.Fill({32, 104, 64, 10}, Fixed(kCream.Shaded(0.85f)));
    PaintWindow(bay, {40, 36, 48, 64}, variant);
}

void PaintRibbon(Canvas bay, int variant) {
    bay.Fill({0, 38, kCell, 4}, Wall(0.72f)).Fill({0, 42, kCell, 66}, kDarkFrame);
    PaintPane(bay, {2, 44, 61, 62}, variant);
    // The second pane uses another variant, so bay 1 pairs a blind of 0.35 with a bare pane from
    // variant 5. The remainder keeps it inside the table of blinds.
    PaintPane(bay, {65, 44, 61, 62}, (variant * 3 + 2) % kBaysPerRow);
}

/// Half takes the wall's colour, which makes tinted glass.
void PaintGlass(Canvas bay, int variant) {
    bay.Fill(Fixed(kWhite.Shaded(0.8f)));
    for (const int half : {0, 1}) {
        // Numbers the panes 0 to 15 along the row, so that shade and glints vary from pane to pane
        // and not just from bay to bay.
        const int pane = variant * 2 + half;
        const float shade = 0.72f + 0.045f * (pane * 7 % 5), left = 2 + 64.0f * half;
        const Color tint{shade * 0.72f, shade * 0.92f, shade * 1.12f, 0.8f};
        // The band under the pane has alpha 1 and takes the wall's paint in full, while the glass
        // takes 0.8 of it.
        bay.Fade({left, 28, 60, 98}, tint.Shaded(0.75f), tint).Fill({left, 2, 60, 23}, Color{0.42f, 0.52f, 0.66f, 1});
        if (pane % 3 != 0) continue;
        // Narrowing the canvas to the pane cuts the slanted glints at its edges. At the bottom the
        // wide one starts at x = -14, and only its last 2 pixels show.
        Canvas glass = bay.Within({left, 28, 60, 98});
        for (float y = 0; y < 98; ++y) {
            // The glass brightens from 0.75 to 1 over the same height, so the glint stays about
            // 0.13 above it all the way up.
            const Color glint = tint.Shaded(0.88f + 0.25f * y / 98);
            glass.Fill({y * 0.6f - 14, y, 16, 1}, glint).Fill({y * 0.6f + 7, y, 5, 1}, glint);
        }
    }
}

void PaintPiers(Canvas bay, int variant) {
    // What lies outside 22 to 106 is left as it was. It joins the next bay's edge to form a pier
    // 44 pixels wide.
    bay.Fill({22, 0, 84, kCell}, Wall(0.72f)).Fill({22, 0, 4, kCell}, Wall(0.58f));
    PaintPane(bay, {27, 32, 34, 80}, variant);
    PaintPane(bay, {68, 32, 34, 80}, variant);
    bay.Fill({61, 0, 7, kCell}, Wall(0.92f));
}

// The unnamed variant is there to fit the table of painters; all the bays are alike.
void PaintRibs(Canvas bay, int) {
    for (float x = 0; x < kCell; x += 16) bay.Fill({x, 6, 6, kCell - 12}, Wall(0.8f));
}

void PaintSheds(Canvas bay, int variant) {
    PaintRibs(bay, variant);
    bay.Fill({0, 0, kCell, 10}, Wall(0.6f)).Fill({14, 92, 100, 22}, kDarkFrame);
    for (const float x : {16.0f, 49.0f, 82.0f}) PaintPane(bay, {x, 94, 30, 18}, 0);
    // Bays 1, 4 and 7 go on to get a roller door.
    if (variant % 3 != 1) return;
    bay.Fill({6, 0, 116, 76}, kDarkFrame).Fill({11, 0, 106, 72}, Fixed(kSteel));
    for (float y = 6; y < 72; y += 8) bay.Fill({11, y, 106, 2}, Fixed(kSteel.Shaded(0.75f)));
}

void PaintDoors(Canvas bay, int variant) {
    bay.Fill(Wall(0.88f)).Fill({0, 0, kCell, 18}, Wall(0.62f));
    for (float y = 34; y < kCell; y += 18) bay.Fill({0, y, kCell, 2}, Wall(0.74f));
    // Doors fall in bays 1 and 5, so any run of four bays has exactly one, wherever it starts.
    if (variant % 4 != 1) {
        PaintWindow(bay, {40, 42, 48, 54}, variant);
        return;
    }
    const Color paint = Fixed(variant == 1 ? kNavy : kRed.Shaded(0.65f));
    bay.Fill({32, 0, 64, 100}, kFrame).Fill({38, 3, 52, 72}, paint).Fill({63, 3, 2, 72}, paint.Shaded(0.5f));
    for (const float x : {43.0f, 70.0f})
        bay.Fill({x, 10, 15, 22}, paint.Shaded(0.75f)).Fill({x, 40, 15, 28}, kBrightGlass);
    PaintPane(bay, {38, 79, 52, 16}, 0);
}

void PaintLobby(Canvas bay, int variant) {
    bay.Fill({0, 0, kCell, 8}, Wall(0.6f)).Fill({12, 4, 104, 102}, kDarkFrame);
    for (const float x : {15.0f, 65.0f}) {
        PaintPane(bay, {x, 7, 48, 58}, 0);
        PaintPane(bay, {x, 68, 48, 35}, 0);
    }
    // Handles on either side of the middle turn bays 1 and 5 into doors; the others stay windows.
    if (variant % 4 == 1) bay.Fill({57, 24, 3, 18}, kFrame).Fill({68, 24, 3, 18}, kFrame);
}

// The canvas is two bays wide, 256 by 128 pixels, so the positions here go past kCell.
void PaintShop(Canvas front, int index) {
    const auto [name, color] = kShops[index];
    const Color joinery = Fixed(color.Shaded(0.7f));
    front.Fill(Wall(0.9f)).Fill({10, 0, 236, 96}, joinery).Fill({8, 96, 240, 27}, Fixed(color));
    front.Text(name, {128, 101}, 23, Fixed(kWhite));
    for (const float x : {16.0f, 158.0f}) {
        front.Fade({x, 18, 82, 72}, kDeepGlass, kBrightGlass);
        // Seeds run from 16 to 31 for left windows and from 158 to 173 for right ones, so no two
        // windows share one.
        RandomStream random(index + ToInt(x));
        // Five goods fit, and the last ends 5 pixels short of the window's edge. The ledge is
        // painted below them.
        for (float shelf = x + 6; shelf < x + 68; shelf += 15) {
            const Color goods = Lerp(Color::FromHsv(random.Value(), 0.55f, 0.9f), kDeepGlass, 0.35f);
            front.Fill({shelf, 24, 11, random.Range(8.0f, 20.0f)}, Fixed(goods));
        }
        front.Fill({x, 18, 82, 6}, Fixed(kCream.Shaded(0.7f)));
    }
    front.Fill({104, 0, 48, 90}, kFrame)
        .Fade({108, 6, 40, 62}, kDeepGlass, kBrightGlass)
        .Fill({108, 72, 40, 15}, kDeepGlass);
    front.Fill({141, 30, 3, 12}, kFrame);
}

void PaintPoster(Canvas poster, int index) {
    struct Poster {
        const char *Title, *Line;
        Color Bottom, Top, Spot;
    };
    constexpr Poster kPosters[kPosterCount] = {
        {"UPTOWN", "the city by the sea", kOrange, kPurple, kYellow},
        {"FIZZ!", "ice cold, all day", kRed.Shaded(0.8f), kRed, kPink},
        {"FLY HIGH", "harbour airfield", kCyan, kBlue, kSky},
        {"WAVE FM", "turn it up", kNavy, kTeal, kGreen},
    };
    const auto& [title, line, bottom, top, spot] = kPosters[index];
    poster.Fade({0, 0, 2 * kCell, kCell}, Fixed(bottom), Fixed(top))
        .Disc({205, 24}, 58, Fixed(Lerp(spot, bottom, 0.3f)));
    // The black copy goes first, 2 pixels right and 3 down, and serves as the white title's
    // shadow.
    poster.Text(title, {130, 57}, 46, Fixed(kBlack)).Text(title, {128, 60}, 46, Fixed(kWhite));
    poster.Text(line, {128, 28}, 19, Fixed(kWhite));
}

Bitmap PaintFacades() {
    // Plain has no painter, so its row keeps the pixels the picture starts with. Shops and posters
    // are painted below, as they span several bays.
    constexpr std::pair<Facade, void (*)(Canvas, int)> kPainters[] = {
        {Facade::Sash, PaintSash},     {Facade::Shutters, PaintShutters}, {Facade::Brick, PaintBrick},
        {Facade::Ribbon, PaintRibbon}, {Facade::Glass, PaintGlass},       {Facade::Piers, PaintPiers},
        {Facade::Sheds, PaintSheds},   {Facade::Ribs, PaintRibs},         {Facade::Doors, PaintDoors},
        {Facade::Lobby, PaintLobby},
    };
    const Vec2 size{kBaysPerRow * kCell, kRowCount * kCell};
    Bitmap picture(ToInt(size.x), ToInt(size.y), Pixel());
    const auto canvasOf = [&](Rect area) {
        // Rounds to whole cells, which undoes the inset of FacadeArea. Sash spans rows 1.008 to
        // 1.992 and so becomes 1 to 2, and painters get the full 128 pixels.
        const auto pixel = [&](Vec2 uv) { return Vec2{Round(uv.x * kBaysPerRow), Round(uv.y * kRowCount)} * kCell; };
        return Canvas(picture, Rect::FromMinMax(pixel(area.Min()), pixel(area.Max())));
    };
    for (const auto& [facade, paint] : kPainters) {
        for (int bay = 0; bay < kBaysPerRow; ++bay) paint(canvasOf(FacadeArea(facade, bay, 1)), bay);
    }
    for (int shop = 0; shop < kShopCount; ++shop) PaintShop(canvasOf(ShopArea(shop)), shop);
    for (int poster = 0; poster < kPosterCount; ++poster) PaintPoster(canvasOf(PosterArea(poster)), poster);
    return picture;
}

}  // namespace

Material& FacadeMaterial() {
    return SharedAsset<Material>("Materials/Facades", [](Material& material) {
        // Wall() and Fixed() depend on this, since they use alpha to say how much paint shows.
        material.AlphaIsPaintMask = true;
        material.Values.Slot().Texture =
            SharedAsset<Texture>("Textures/Facades", [](Texture& texture) { texture.SetPicture(PaintFacades()); });
    });
}

Rect FacadeArea(Facade facade, int firstBay, int bays) {
    // Staying a pixel inside the row keeps its neighbours from showing at the seams.
    constexpr float kInset = 1 / kCell;
    return {static_cast<float>(firstBay) / kBaysPerRow, (static_cast<float>(facade) + kInset) / kRowCount,
            static_cast<float>(bays) / kBaysPerRow, (1 - 2 * kInset) / kRowCount};
}

// Shop 5 starts at bay 10, which is bay 2 of the second shop row. Two bays divide the row's eight
// evenly, so no shop is split between rows.
Rect ShopArea(int shop) {
    const int bay = shop * kBaysPerShop;
    return FacadeArea(static_cast<Facade>(static_cast<int>(Facade::Shops) + bay / kBaysPerRow), bay % kBaysPerRow,
                      kBaysPerShop);
}

Color ShopColor(int shop) {
    return At(kShops, shop).Paint;
}

Rect PosterArea(int poster) {
    constexpr int kBays = kBaysPerRow / kPosterCount;
    return FacadeArea(Facade::Posters, poster * kBays, kBays);
}

}  // namespace sample
