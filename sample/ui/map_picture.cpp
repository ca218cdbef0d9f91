/*
 * Paints a square view of the city from above, using its box colliders, and gives the bitmap to a
 * shared texture. The background comes first, in rows of sea or land. FootprintsOf then turns the
 * boxes into flat footprints in painting order, and Paint lays them down one by one, so the later
 * footprint wins where two overlap. WorldOfPixel and PixelOfWorld convert between picture and
 * world and must stay inverse to each other.
 */
#include "sample/ui/map_picture.h"

#include "engine/physics/colliders.h"
#include "engine/render/pixel_color.h"
#include "engine/render/texture.h"
#include "game/marks/map/mini_map.h"
#include "sample/city/street_plan.h"
#include "sample/kit/layers.h"

namespace sample::ui {
namespace {

constexpr int kPixels = 2048;
constexpr float kPlaneWidth = MiniMap::kMapPlaneSide * MiniMap::kMapPlaneScale;

constexpr Color kLand = Color::Hex(0x5E8A4E);
constexpr Color kSea = Color::Hex(0x2F6FA8);
constexpr Color kAsphalt = Color::Hex(0x4A5060);
constexpr Color kPaving = Color::Hex(0xB9B4A8);
constexpr Color kLowBuilding = Color::Hex(0xD9C9A8);
constexpr Color kTallBuilding = Color::Hex(0xF4F1EA);
/// Buildings this high and over take the lightest colour.
constexpr float kTallHeight = 60;
/// A surface this high above the asphalt is paving.
constexpr float kPavingHeight = 0.05f;
/// Ground whose top lies this low is under the sea.
constexpr float kSeaBedHeight = street_plan::kWaterLevel;

/// A box's top, lying flat: its middle, and its two half sides as vectors in x and z.
struct Footprint {
    // In these vectors y holds the world's z.
    Vec2 Centre;
    Vec2 HalfRight;
    Vec2 HalfForward;
    float Top = 0;
    int Layer = 0;
};

/// The plane is turned half round, so the picture's x runs west and its y south.
Vec2 WorldOfPixel(int x, int y) {
    // Measures from the middle of the pixel, hence the added half: pixel 0 gives about 0.49976 of
    // the plane's width and pixel 2047 about -0.49976.
    const auto along = [](int pixel) { return 0.5f - (static_cast<float>(pixel) + 0.5f) / kPixels; };
    return {MiniMap::kMapPlanePosition.x + along(x) * kPlaneWidth,
            MiniMap::kMapPlanePosition.z + along(y) * kPlaneWidth};
}

// Falls as the world coordinate rises: a quarter of the width above planeCentre gives (0.5 - 0.25)
// * 2048 = 512. Points off the plane fall outside the picture, and Paint clamps them.
float PixelOfWorld(float world, float planeCentre) {
    return (0.5f - (world - planeCentre) / kPlaneWidth) * kPixels;
}

// The sort compares layers before tops, so height decides only within one layer. Boxes equal in
// both keep the order in which the search found them.
std::vector<Footprint> FootprintsOf(const Object& city) {
    std::vector<Footprint> footprints;
    for (const Ref<BoxCollider>& box : city.FindAllInChildren<BoxCollider>(Search::IncludeInactive)) {
        const int layer = box->Host().Layer();
        if (layer != layers::kTerrain && layer != layers::kSimpleStatic) continue;
        const Mat4 toWorld = box->Host().WorldMatrix();
        const Vec3 half = box->Size() / 2;
        const Vec3 centre = toWorld.TransformPoint(box->Center());
        const float top = toWorld.TransformPoint(box->Center() + Vec3{0, half.y, 0}).y;
        // Lets the background show where ground lies under water; a top exactly at the water level
        // is still painted.
        if (top < kSeaBedHeight) continue;
        footprints.push_back({centre.XZ(), toWorld.TransformVector({half.x, 0, 0}).XZ(),
                              toWorld.TransformVector({0, 0, half.z}).XZ(), top, layer});
    }
    // Higher tops cover lower ones, as they do from above.
    std::ranges::stable_sort(footprints, {}, [](const Footprint& each) { return std::pair(each.Layer, each.Top); });
    return footprints;
}

Color ColourOf(const Footprint& footprint) {
    if (footprint.Layer == layers::kTerrain) return footprint.Top < kPavingHeight ? kAsphalt : kPaving;
    // The shade follows the height of the top in the world, not the box's own height: a top at 30
    // is halfway between the two colours.
    return Lerp(kLowBuilding, kTallBuilding, footprint.Top / kTallHeight);
}

bool Covers(const Footprint& footprint, Vec2 point) {
    const Vec2 offset = point - footprint.Centre;
    const auto within = [&](Vec2 half) {
        // Comparing the dot product with the squared length spares a square root: for a half side
        // of (3, 0), an offset of (2, 5) gives 6 <= 9 and lies within. A side that shrinks to
        // nothing from above must be refused, since 0 <= 0 would hold for every point.
        const float length = half.LengthSquared();
        return length > 0 && std::abs(Dot(offset, half)) <= length;
    };
    return within(footprint.HalfRight) && within(footprint.HalfForward);
}

void Paint(Bitmap& picture, const Footprint& footprint) {
    // Half the size of the upright rectangle round the turned footprint; Covers then drops the
    // pixels in its corners.
    const Vec2 reach = Abs(footprint.HalfRight) + Abs(footprint.HalfForward);
    const auto range = [](float from, float to) {
        return std::pair(std::clamp(ToInt(std::floor(std::min(from, to))), 0, kPixels - 1),
                         std::clamp(ToInt(std::ceil(std::max(from, to))), 0, kPixels - 1));
    };
    const auto [left, right] = range(PixelOfWorld(footprint.Centre.x - reach.x, MiniMap::kMapPlanePosition.x),
                                     PixelOfWorld(footprint.Centre.x + reach.x, MiniMap::kMapPlanePosition.x));
    const auto [bottom, top] = range(PixelOfWorld(footprint.Centre.y - reach.y, MiniMap::kMapPlanePosition.z),
                                     PixelOfWorld(footprint.Centre.y + reach.y, MiniMap::kMapPlanePosition.z));
    const Pixel colour = ToPixel(ColourOf(footprint));
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            if (Covers(footprint, WorldOfPixel(x, y))) picture.Set(x, y, colour);
        }
    }
}

}  // namespace

Texture& CityMapPicture(const Object& city) {
    return SharedAsset<Texture>("Map/City", [&](Texture& texture) {
        Bitmap picture(kPixels, kPixels);
        const Pixel land = ToPixel(kLand);
        const Pixel sea = ToPixel(kSea);
        for (int y = 0; y < kPixels; ++y) {
            // The quay runs along x, so the z of a row's first pixel settles the whole row.
            const Pixel ground = WorldOfPixel(0, y).y < street_plan::kQuayZ ? sea : land;
            for (int x = 0; x < kPixels; ++x) picture.Set(x, y, ground);
        }
        for (const Footprint& footprint : FootprintsOf(city)) Paint(picture, footprint);
        texture.SetPicture(std::move(picture));
    });
}

}  // namespace sample::ui
