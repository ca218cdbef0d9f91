/*
 * Holds the choices by which an item tells the preview room what to show: a model, a camera,
 * places for the dummy and the item, and a pose. Each item carries one PreviewVariables, whose
 * defaults apply wherever its data sets nothing.
 */
#pragma once

#include "game/prelude.h"

namespace game {

enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh,
    Skill,
    Tank,
    Helicopter,
    MainPanel,
};

enum class PreviewDummyPositions { None, Body, Legs, Weaponry, Garage, Skill, MainPanel, UpgradesPanel };

enum class PreviewItemPositions { None, Counter, Garage, Tank, Helicopter };

/// The poses of the preview room's dummy.
enum class PreviewAnimType {
    // Starting at -1 makes Idle 0 and Lazer 24. In the two position enums above None is 0 instead,
    // so a raw number does not carry over between them.
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowMeThatShit,
    AXE,
    IronFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick,
    Slam,
    GroundSlam,
    KameJoko,
    Genki,
    Lazer,
};

/// How the shop's preview room shows an item.
struct PreviewVariables {
    Ref<Object> PreviewModel;
    // Camera and dummy both default to Weaponry, and have to be changed together for an item shown
    // elsewhere.
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vec3 PositionOffset;
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;

    static void Describe(Description<PreviewVariables>& type);
};

}  // namespace game
