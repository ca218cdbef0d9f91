/*
 * Draws the icons as vector shapes in a field of 100 by 100, with y pointing up and the middle at
 * (50, 50). IconShape picks the drawing; helpers supply the strokes, arrows and figures that icons
 * share, and the longer drawings have functions of their own. Shapes are joined with |, cut with -
 * and intersected with &. C++ binds - tighter than &, and & tighter than |, so a cut without
 * brackets takes from the operand on its left alone, and brackets decide what a hole goes through.
 * Angles are in degrees, counterclockwise from the right.
 */
#include "sample/ui/icons.h"

#include "engine/base/error.h"

namespace sample {
namespace {

using Points = std::vector<Shape::Point>;

constexpr Shape::Point kMiddle{50, 50};
constexpr float kPen = 11;

constexpr auto Disc = Shape::Disc;
constexpr auto Ring = Shape::Ring;
constexpr auto Arc = Shape::Arc;
constexpr auto Polygon = Shape::Polygon;

Shape Box(Shape::Point low, Shape::Point high, float radius = 2) {
    return Shape::Box(low, high, radius);
}

Shape Line(Points points, float width = kPen) {
    return Shape::Stroke(std::move(points), width);
}

// Points up; the other three directions are turns of this one, with positive angles going
// counterclockwise, so 90 makes it point left.
Shape Chevron() {
    return Line({{20, 36}, {50, 66}, {80, 36}}, 15);
}

Shape Cross() {
    return Line({{18, 50}, {82, 50}}, 15) | Line({{50, 18}, {50, 82}}, 15);
}

Shape ArrowRight() {
    return Line({{18, 50}, {80, 50}}, 13) | Line({{55, 77}, {82, 50}, {55, 23}}, 13);
}

// The arms and the legs are each one stroke from end to end, through the shoulder or the hip:
// hand, elbow, shoulder, elbow, hand. The middle point should lie near the matching end of the
// spine, or the limbs come away from the body.
Shape Person(Shape::Point head, Points spine, Points arms, Points legs) {
    return Disc(head, 9.5f) | Line(std::move(spine), 14) | Line(std::move(arms), 8.5f) | Line(std::move(legs), 10);
}

Shape Speaker() {
    return Polygon({{12, 39}, {28, 39}, {48, 20}, {48, 80}, {28, 61}, {12, 61}}).Grown(2) |
           Arc({50, 50}, 18, -45, 45, 7) | Arc({50, 50}, 35, -48, 48, 7);
}

Shape Globe() {
    // The two discs overlap in a lens from x = 32 to 68 and about 73 high, which fits in the ring
    // of radius 38. Its outline gives both curved meridians at once.
    const Shape meridians = (Disc({78, 50}, 46) & Disc({22, 50}, 46)).Outline(6);
    return Ring(kMiddle, 38, 7) | meridians | Line({{15, 62}, {85, 62}}, 6) | Line({{15, 38}, {85, 38}}, 6);
}

Shape Fist() {
    Shape hand = Box({19, 24}, {82, 56}, 14) | Box({32, 8}, {70, 30}, 4);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 13.5 wide at steps of 16.5, which leaves gaps of 3. The last runs from 68.5
        // to 82, flush with the palm's right edge; the two middle ones reach 88 and the outer ones
        // 82.
        const float left = 19 + 16.5f * i;
        hand = std::move(hand) | Box({left, 48}, {left + 13.5f, i == 0 || i == 3 ? 82.f : 88.f}, 6.5f);
    }
    const Shape thumb = Line({{20, 47}, {50, 47}}, 14);
    // A thumb grown by 3.5 is cut out first and the real one laid in the hole, so a thin gap sets
    // it off from the hand.
    return (hand - thumb.Grown(3.5f)) | thumb;
}

Shape Car() {
    const Shape cabin = Polygon({{20, 54}, {29, 76}, {71, 76}, {80, 54}}).Outline(7);
    // Mirrored keeps the shape and adds its reflection across the middle, so one disc cuts both
    // lamps. The cut binds to the body before the join below, and leaves cabin and wheels whole.
    const Shape body = Box({9, 27}, {91, 57}, 8) - Disc({25, 43}, 6.5f).Mirrored();
    return cabin | body | Box({15, 15}, {31, 32}, 4).Mirrored();
}

Shape Rocket() {
    // The discs overlap between x = 34 and 66 and come to a point near y = 84; the box cuts the
    // lower point off at 26 for a flat tail.
    const Shape hull = Disc({88, 46}, 54) & Disc({12, 46}, 54) & Box({0, 26}, {100, 100});
    const Shape fins = Polygon({{38, 48}, {22, 30}, {22, 16}, {40, 28}}).Mirrored();
    // The rocket is drawn upright and turned as a whole at the end, so its parts can be edited
    // along a vertical axis. The triangle under the tail stops at 21, five short of the hull, and
    // reads as a separate flame.
    return ((hull - Disc({50, 56}, 6)) | fins | Polygon({{43, 21}, {57, 21}, {50, 2}})).Scaled(1.15f).Turned(-45);
}

Shape Gem() {
    // The cuts run past the gem's edge, for example from x = 5 to 95 where the stone covers 8 to
    // 92, so that they split it right through.
    const Shape facets = Line({{5, 60}, {95, 60}}, 3.5f) | Line({{42, 86}, {34, 60}, {50, 10}}, 3.5f).Mirrored();
    return Polygon({{10, 60}, {28, 82}, {72, 82}, {90, 60}, {50, 12}}).Grown(2) - facets;
}

Shape Coin() {
    // The two arcs meet at (50, 50): the upper ends at the bottom of its circle, the lower ends at
    // the top of its own. Together they form the S, and the short strokes add the bars above and
    // below.
    const Shape sign = Arc({50, 60}, 10, 20, 270, 7) | Arc({50, 40}, 10, -160, 90, 7) | Line({{50, 70}, {50, 78}}, 6) |
                       Line({{50, 22}, {50, 30}}, 6);
    return Disc(kMiddle, 42) - sign;
}

}  // namespace

// Each case returns, so the throw at the end is reached just by a value that has no case. A new
// icon needs its case here, or asking for its shape fails at run time.
Shape IconShape(Icon icon) {
    switch (icon) {
        case Icon::Up: return Chevron();
        case Icon::Down: return Chevron().Turned(180);
        case Icon::Left: return Chevron().Turned(90);
        case Icon::Right: return Chevron().Turned(-90);
        case Icon::Play: return Polygon({{30, 20}, {82, 50}, {30, 80}}).Grown(6);
        case Icon::Pause: return Box({23, 17}, {43, 83}, 5).Mirrored();
        case Icon::Close: return Cross().Turned(45);
        case Icon::Check: return Line({{18, 50}, {40, 27}, {83, 73}}, 15);
        case Icon::Plus: return Cross();
        case Icon::Back: return ArrowRight().Turned(180);
        // The arc begins at 45 degrees, at about (72, 72), which is the middle of the arrowhead's
        // base from (58, 58) to (86, 86). The tip at (88, 56) then points clockwise into the gap.
        case Icon::Reload: return Arc(kMiddle, 31, 45, 335, kPen) | Polygon({{88, 56}, {58, 58}, {86, 86}}).Grown(1);
        case Icon::Upgrade: return (Chevron().Moved({0, 17}) | Chevron().Moved({0, -17})).Scaled(0.95f);
        case Icon::Info: return Disc(kMiddle, 42) - Line({{50, 28}, {50, 52}}) - Disc({50, 71}, 7);
        // The brackets join body and shackle before the keyhole is cut.
        case Icon::Lock: return (Box({20, 12}, {80, 58}, 8) | Ring({50, 66}, 18, 9)) - Line({{50, 28}, {50, 40}}, 10);
        // The bar spans the whole field, so each of the eight copies, 45 degrees apart, coincides
        // with the one opposite. The result is eight teeth, not sixteen.
        case Icon::Settings: return (Disc(kMiddle, 32) | Box({41, 7}, {59, 93}, 4).Around(8)) - Disc(kMiddle, 14);
        case Icon::Home:
            return (Polygon({{10, 50}, {50, 88}, {90, 50}}).Grown(2) | Box({22, 12}, {78, 54})) -
                   Box({42, 0}, {58, 40});
        // 412 is 360 + 52: the arc sweeps 284 degrees and leaves a gap from 52 to 128, centred on
        // the top, for the upright stroke.
        case Icon::Power: return Arc({50, 46}, 32, 128, 412, kPen) | Line({{50, 52}, {50, 87}});
        case Icon::Music:
            return Disc({26, 25}, 13) | Disc({68, 33}, 13) | Line({{35, 26}, {35, 76}, {77, 85}, {77, 34}}, 8) |
                   Line({{37, 70}, {75, 78}}, 10);
        case Icon::Sound: return Speaker();
        case Icon::Globe: return Globe();
        case Icon::Grid: return Box({14, 14}, {45, 45}, 6).Around(4);
        case Icon::Pin: return (Disc({50, 63}, 29) | Polygon({{26, 47}, {74, 47}, {50, 7}})) - Disc({50, 63}, 12);
        case Icon::Camera: return (Box({9, 18}, {91, 72}, 9) | Box({33, 66}, {67, 84}, 6)) - Ring({50, 46}, 16, 7);
        case Icon::Minus: return Line({{18, 50}, {82, 50}}, 15);

        case Icon::Heart:
            // The polygon's corner (15, 46.5) lies on the disc's edge, 23 from its centre, and the
            // side down to (50, 11) leaves it almost as a tangent, so no kink shows. Moving a disc
            // means moving that corner too.
            return Disc({32, 62}, 23).Mirrored() | Polygon({{15, 46.5f}, {50, 11}, {85, 46.5f}, {50, 66}});
        case Icon::Bolt: return Polygon({{60, 93}, {22, 44}, {46, 44}, {40, 7}, {78, 58}, {54, 58}}).Grown(2);
        case Icon::Shield:
            return Polygon({{50, 88}, {19, 77}, {20, 46}, {31, 26}, {50, 12}, {69, 26}, {80, 46}, {81, 77}}).Grown(4);
        case Icon::Coin: return Coin();
        case Icon::Gem: return Gem();
        case Icon::Star: return Shape::Star({50, 47}, 5, 42, 19).Grown(3);
        // From -25 to 205 the dial is even on both sides and open at the bottom.
        case Icon::Speed: return Arc({50, 42}, 37, -25, 205, 10) | Line({{50, 40}, {68, 62}}, 8) | Disc({50, 40}, 10);
        case Icon::Blast: return Shape::Star(kMiddle, 9, 46, 25) - Shape::Star(kMiddle, 6, 17, 9);

        case Icon::Jump:
            return Person({55, 84}, {{53, 66}, {48, 47}}, {{22, 80}, {34, 67}, {53, 68}, {72, 68}, {82, 82}},
                          {{24, 20}, {41, 27}, {48, 46}, {69, 46}, {65, 27}}) |
                   Line({{32, 6}, {72, 6}}, 5);
        case Icon::Sprint:
            return Person({66, 83}, {{58, 66}, {47, 44}}, {{28, 58}, {39, 70}, {58, 67}, {69, 53}, {84, 58}},
                          {{15, 26}, {36, 26}, {47, 44}, {65, 32}, {60, 10}});
        case Icon::Crouch:
            return Person({62, 72}, {{52, 56}, {34, 37}}, {{52, 57}, {65, 45}, {80, 49}},
                          {{34, 36}, {58, 32}, {44, 13}, {58, 13}});
        case Icon::Kick:
            return Person({25, 82}, {{30, 65}, {42, 46}}, {{12, 48}, {16, 62}, {30, 66}, {50, 73}},
                          {{36, 10}, {42, 28}, {42, 46}, {66, 54}, {89, 66}});
        case Icon::Climb:
            return Person({42, 81}, {{45, 63}, {43, 42}}, {{69, 88}, {62, 71}, {46, 64}, {68, 57}},
                          {{67, 30}, {63, 45}, {43, 41}, {50, 24}, {66, 11}}) |
                   Line({{82, 8}, {82, 92}}, 7);
        case Icon::Fist: return Fist();
        case Icon::Rope:
            return (Arc({50, 66}, 25, -5, 185, 9) | Line({{50, 90}, {50, 44}}, 9) | Ring({50, 34}, 8, 6) |
                    Line({{50, 24}, {44, 12}, {52, -2}}, 6))
                .Turned(-40);
        case Icon::Fly:
            return Person({62, 77}, {{56, 60}, {40, 43}}, {{58, 59}, {78, 66}, {93, 82}},
                          {{8, 22}, {40, 43}, {18, 9}}) |
                   Polygon({{48, 68}, {8, 64}, {16, 55}, {8, 42}, {30, 48}}).Grown(1);

        case Icon::Crosshair: return Ring(kMiddle, 30, 7) | Line({{50, 70}, {50, 91}}, 7).Around(4) | Disc(kMiddle, 6);
        case Icon::Aim: return Line({{16, 66}, {16, 84}, {34, 84}}, 8).Around(4) | Ring(kMiddle, 15, 8);
        case Icon::Bullet:
            // The discs overlap from x = 37 to 63, exactly the width of the case. The case ends at
            // 56 and the tip starts at 60, which leaves a slit between them.
            return ((Box({37, 12}, {63, 56}) | (Disc({74, 58}, 37) & Disc({26, 58}, 37) & Box({0, 60}, {100, 100}))) -
                    Line({{30, 21}, {70, 21}}, 3.5f))
                .Turned(-35);
        case Icon::Pistol:
            return Box({12, 56}, {92, 75}, 4) | Polygon({{22, 58}, {42, 58}, {34, 20}, {12, 20}}).Grown(2) |
                   Line({{38, 42}, {54, 42}, {58, 56}}, 4.5f) | Box({82, 72}, {88, 80});
        case Icon::Rifle:
            return Box({24, 49}, {72, 64}) | Line({{70, 58}, {96, 58}}, 5) | Line({{86, 58}, {86, 66}}, 4) |
                   Polygon({{2, 62}, {26, 60}, {26, 52}, {2, 41}}) | Line({{35, 50}, {30, 35}}, 8) |
                   Line({{51, 50}, {53, 39}, {59, 29}}, 9);
        case Icon::Shotgun:
            return Box({30, 53}, {98, 61}) | Box({56, 44}, {82, 51}, 3) | Box({28, 47}, {52, 60}) |
                   Polygon({{2, 50}, {30, 60}, {32, 48}, {5, 33}}) | Ring({39, 45}, 5, 3);
        case Icon::Rocket: return Rocket();
        case Icon::Grenade:
            return (Disc({46, 38}, 29) - Line({{10, 38}, {82, 38}}, 3.5f) - Line({{46, 4}, {46, 62}}, 3.5f)) |
                   Box({36, 66}, {56, 84}) | Line({{50, 82}, {70, 76}, {84, 48}}, 6);
        case Icon::Bat:
            return (Polygon({{49, 30}, {51, 30}, {54, 92}, {46, 92}}).Grown(5) | Line({{50, 0}, {50, 34}}, 8) |
                    Line({{46, -1}, {54, -1}}, 6))
                .Turned(-45);
        case Icon::Knife:
            // The blade may reach y = 104 because the knife is turned afterwards: its point (43,
            // 104) lands near (83, 93), inside the field. The bat and the rope overrun the lower
            // edge in the same way.
            return (Polygon({{43, 38}, {43, 104}, {59, 80}, {59, 38}}) | Line({{36, 34}, {64, 34}}, 6) |
                    Line({{50, 4}, {50, 28}}, 13))
                .Turned(-45);
        case Icon::Flame:
            return (Disc({50, 37}, 29) | Polygon({{23, 48}, {32, 72}, {40, 62}, {54, 95}, {76, 50}})) -
                   (Disc({50, 29}, 12) | Polygon({{40, 35}, {51, 54}, {60, 35}}));

        case Icon::Car: return Car();
        case Icon::Exit:
            // The frame is left open on the right, where the arrow passes out.
            return Line({{52, 84}, {16, 84}, {16, 16}, {52, 16}}, 9) | ArrowRight().Scaled(0.72f).Moved({15, 0});
        case Icon::Wheel:
            return Ring(kMiddle, 38, 10) | Disc(kMiddle, 13) | Line({{14, 53}, {86, 53}}, 10) |
                   Line({kMiddle, {50, 14}}, 10);
        case Icon::Pedal: return Box({29, 8}, {71, 92}, 10) - Line({{42, 22}, {42, 78}}, 6).Mirrored();
        case Icon::Brake:
            // The bracketed part is the disc with an exclamation mark cut out; the mirrored arc
            // adds a curve on either side.
            return (Disc(kMiddle, 30) - Line({{50, 50}, {50, 67}}, 8) - Disc({50, 34}, 5)) |
                   Arc(kMiddle, 42, -45, 45, 7).Mirrored();
        case Icon::Horn:
            return Polygon({{24, 47}, {24, 59}, {62, 62}, {88, 80}, {88, 26}, {62, 44}}).Grown(1) | Disc({19, 53}, 13) |
                   Arc({48, 43}, 13, 180, 360, 6);
        case Icon::Radio:
            return (Box({9, 14}, {91, 66}, 8) - Disc({33, 40}, 14) - Line({{59, 49}, {79, 49}}, 6) -
                    Line({{59, 32}, {79, 32}}, 6)) |
                   Line({{26, 66}, {72, 88}}, 6);
    }
    throw engine::Error("Icon {} has no drawing", static_cast<int>(icon));
}

}  // namespace sample
