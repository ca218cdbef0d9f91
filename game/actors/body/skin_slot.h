#pragma once

namespace game {

/// A place on the body that an outfit item occupies: the layers of clothing, then the mounts for accessories.
enum class SkinSlot {
    Body,
    Body_bomber,
    Body_Hawai,
    Body_Hoodie,
    Body_JacketS,
    Body_Suit,
    Body_tshirt,
    Body_varsity,
    Hair,
    Head,
    Legs,
    Legs_base,
    Legs_Camo,
    Legs_Hawai,
    Legs_Jean01,
    Legs_Jean02,
    Legs_Jean_Scra,
    Legs_Jogger01,
    Legs_Jogger02,
    Legs_suits,

    Hat = 100,
    Glass,
    Mask,
    LeftBracelet,
    RightBracelet,
    LeftHuckle,
    RightHuckle,
    LeftPalm,
    RightPalm,
    LeftToe,
    RightToe,
    ExternalForearms,
};

}  // namespace game
