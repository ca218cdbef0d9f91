// What the sample's people look like.
#pragma once

#include <span>

#include "engine/math/color.h"

namespace sample {

enum class Hairstyle { Bald, Short, Quiff, Long, Bun, Mohawk };
enum class Headgear { None, Cap, Beanie, PeakedCap, Helmet };
enum class Eyewear { None, Shades, Mask, Visor };
enum class Outfit { Vest, TShirt, Dress, Jacket, Suit, Uniform, Costume };

/// One person's build, colours and clothes. The name tells meshes and templates apart.
struct Look {
    const char* Name;
    sample::Outfit Outfit;
    engine::Color Top, Bottom;
    engine::Color Accent;  ///< shirt under a jacket, tie, cap, cape, boots of a costume
    engine::Color Skin, Hair;
    sample::Hairstyle Hairstyle = Hairstyle::Short;
    sample::Headgear Headgear = Headgear::None;
    sample::Eyewear Eyewear = Eyewear::None;
    float Build = 1;  ///< scales the girth of trunk and limbs
    bool Bearded = false;
    bool Caped = false;
};

const Look& HeroLook();
const Look& SecondHeroLook();
std::span<const Look> CivilianLooks();
std::span<const Look> GangsterLooks();
std::span<const Look> PoliceLooks();

}  // namespace sample
