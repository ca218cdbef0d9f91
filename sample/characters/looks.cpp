/*
 * Holds the looks of the sample's people as constant tables and hands them out by reference or
 * span. The data lasts as long as the program, so callers may keep what they get. Rows of the
 * group tables are filled in by position and must follow the order of the fields in Look. Names
 * have to differ across all the tables, not just within one, since they tell meshes apart.
 */
#include "sample/characters/looks.h"

#include "sample/kit/palette.h"

namespace sample {
namespace {

using namespace palette;

// Skin tones, used by heroes and groups alike.
constexpr Color kFair = Color::Hex(0xF3C9A8);
constexpr Color kTan = Color::Hex(0xD9A077);
constexpr Color kBronze = Color::Hex(0xAE7550);
constexpr Color kDeep = Color::Hex(0x7C5039);

// Hair colours, and then two for clothes. A row may also take its hair from the palette, as the
// Pensioner and the Punk do.
constexpr Color kJet = Color::Hex(0x2B2523);
constexpr Color kChestnut = Color::Hex(0x5E3B26);
constexpr Color kBlond = Color::Hex(0xE2BB63);
constexpr Color kGinger = Color::Hex(0xBC5A2B);
constexpr Color kDenim = Color::Hex(0x46638F);
constexpr Color kPoliceBlue = Color::Hex(0x4A76BC);

// Fields that are left out keep the defaults of Look, here no headgear and no beard.
constexpr Look kHero{.Name = "Hero",
                     .Outfit = Outfit::Costume,
                     .Top = kTeal,
                     .Bottom = kNavy,
                     .Accent = kOrange,
                     .Skin = kTan,
                     .Hair = kJet,
                     .Hairstyle = Hairstyle::Quiff,
                     .Eyewear = Eyewear::Mask,
                     .Build = 1.12f,
                     .Caped = true};

// Hair is not given, as a bald head under a helmet has none to show.
constexpr Look kSecondHero{.Name = "NightHero",
                           .Outfit = Outfit::Costume,
                           .Top = kPurple,
                           .Bottom = kBlack,
                           .Accent = kCyan,
                           .Skin = kFair,
                           .Hairstyle = Hairstyle::Bald,
                           .Headgear = Headgear::Helmet,
                           .Eyewear = Eyewear::Visor,
                           .Build = 1.05f};

// clang-format off
constexpr Look kCivilians[] = {
    {"Student",   Outfit::TShirt, kYellow,   kDenim,    kRed,    kTan,    kChestnut,  Hairstyle::Short, Headgear::Cap},
    {"Shopper",   Outfit::Dress,  kPink,     kPink,     kWhite,  kFair,   kBlond,     Hairstyle::Long,  {}, {}, 0.85f},
    {"Clerk",     Outfit::Suit,   kDarkGrey, kDarkGrey, kRed,    kDeep,   kJet,       Hairstyle::Short},
    {"Jogger",    Outfit::Vest,   kGreen,    kBlack,    kWhite,  kBronze, kJet,       Hairstyle::Bun,   {}, {}, 0.85f},
    {"Pensioner", Outfit::Jacket, kBrown,    kSand,     kCream,  kFair,   kLightGrey, Hairstyle::Short, {}, {}, 1.05f, true},
    {"Tourist",   Outfit::TShirt, kWhite,    kTeal,     kOrange, kFair,   kGinger,    Hairstyle::Quiff, {}, Eyewear::Shades},
    {"Artist",    Outfit::Dress,  kPurple,   kPurple,   kYellow, kDeep,   kJet,       Hairstyle::Bun,   {}, {}, 0.88f},
    {"Courier",   Outfit::Jacket, kOrange,   kDenim,    kWhite,  kTan,    kChestnut,  Hairstyle::Long,  {}, {}, 0.9f},
};

// An empty {} stands for None in the columns of headgear and eyewear. It would not do for Build,
// where it means 0 and not the default of 1; leave the end of the row off instead, as the Lookout
// does.
constexpr Look kGangsters[] = {
    {"Bruiser", Outfit::Vest,   kRed,   kBlack,    kBlack, kTan,    kJet, Hairstyle::Bald,   Headgear::Beanie, {}, 1.18f, true},
    {"Punk",    Outfit::Jacket, kBlack, kDarkGrey, kRed,   kFair,   kRed, Hairstyle::Mohawk, {}, Eyewear::Shades, 1.02f},
    {"Lookout", Outfit::Jacket, kRed,   kBlack,    kBlack, kBronze, kJet, Hairstyle::Short,  Headgear::Cap, Eyewear::Shades},
};

// Both wear the same colours and cap, so that they read as one force; skin, hair, eyewear and
// build tell them apart.
constexpr Look kPolice[] = {
    {"Officer",  Outfit::Uniform, kPoliceBlue, kNavy, kNavy, kFair, kChestnut, Hairstyle::Short, Headgear::PeakedCap, Eyewear::Shades, 1.08f},
    {"Sergeant", Outfit::Uniform, kPoliceBlue, kNavy, kNavy, kDeep, kJet,      Hairstyle::Short, Headgear::PeakedCap, {}, 1.12f},
};
// clang-format on

}  // namespace

const Look& HeroLook() {
    return kHero;
}

const Look& SecondHeroLook() {
    return kSecondHero;
}

// The span takes its length from the table, so a new row reaches callers without a change here.
std::span<const Look> CivilianLooks() {
    return kCivilians;
}

std::span<const Look> GangsterLooks() {
    return kGangsters;
}

std::span<const Look> PoliceLooks() {
    return kPolice;
}

}  // namespace sample
