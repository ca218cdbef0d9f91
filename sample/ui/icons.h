#pragma once

#include "sample/ui/shape.h"

namespace sample {

/// The drawn icons. They are white, and take the colour of the image that shows them.
enum class Icon {
    // clang-format off
    // Signs
    Up, Down, Left, Right, Play, Pause, Close, Check, Plus, Back, Reload, Upgrade, Info, Lock, Settings, Home, Power,
    Music, Sound, Globe, Grid, Pin, Camera, Minus,
    // Values
    Heart, Bolt, Shield, Coin, Gem, Star, Speed, Blast,
    // Moves
    Jump, Sprint, Crouch, Kick, Fist, Rope, Fly, Climb,
    // Weapons
    Crosshair, Aim, Bullet, Pistol, Rifle, Shotgun, Rocket, Grenade, Bat, Knife, Flame,
    // Vehicles
    Car, Exit, Wheel, Pedal, Brake, Horn, Radio,
    // clang-format on
};

Shape IconShape(Icon icon);

}  // namespace sample
