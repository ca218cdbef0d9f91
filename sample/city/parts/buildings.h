// Buildings. Each stands on the origin of the site's current frame, with its front towards -z.
#pragma once

#include "sample/city/parts/facades.h"
#include "sample/city/parts/site.h"

namespace sample {

inline constexpr float kStoreyHeight = 3.2f;
inline constexpr float kGroundFloorHeight = 4.2f;

/// Like floors, one above the other.
struct Storeys {
    Vec2 Size;  ///< x by z
    float Base = 0;
    int Count = 1;
    float Height = kStoreyHeight;  ///< of each
    Facade Style = Facade::Plain;
    Color Paint;

    float Top() const { return Base + Count * Height; }
};

/// The four walls alone.
void AddStoreys(Site& site, const Storeys& storeys);
/// A flat roof inside a low rim, and the collider of everything from `base` up to it.
void AddFlatRoof(Site& site, Vec2 size, float base, float top, Color rim);

/// A house in a terrace, over shops or its own front door.
void AddTownhouse(Site& site, Vec2 size, int storeys);
void AddOfficeBlock(Site& site, Vec2 size, int storeys);
/// A tower that steps back twice from a podium of that size.
void AddSkyscraper(Site& site, Vec2 size, int storeys);
void AddWarehouse(Site& site, Vec2 size);

}  // namespace sample
