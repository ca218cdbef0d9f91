/*
 * Models a person from a look as one mesh, in parts that each hang on a single bone. Most parts
 * are lofts: an outline seen from above is scaled by a list of level sections, and the rings are
 * joined. On and Paint set the mesh's current bone and colour, which hold for the shapes that
 * follow, so the order of calls matters within a part. Clothes are either a choice of colour or a
 * slightly larger shell over the body, and small offsets keep the lower layer from showing
 * through.
 */
#include "sample/characters/body_mesh.h"

#include "sample/characters/skeleton.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

using namespace palette;

/// A level cut through a part of the body.
struct Section {
    float Y;
    float HalfWidth, HalfDepth;
    // Shifts the whole ring forward, or back when negative; the girth doesn't scale it.
    float Z = 0;
};

// Outlines from above, on a square of half size 1.
const std::vector<Vec2> kBlocky = {{0.6f, 1},   {1, 0.55f},   {1, -0.55f}, {0.6f, -1},
                                   {-0.6f, -1}, {-1, -0.55f}, {-1, 0.55f}, {-0.6f, 1}};
// The tips reach 1.1 at the front and back, so a half depth of 0.05 comes out as 0.055 there.
const std::vector<Vec2> kRound = {{0, 1.1f}, {1, 0.55f}, {1, -0.55f}, {0, -1.1f}, {-1, -0.55f}, {-1, 0.55f}};

// The skull's front is at 0.126 from y 0.1 to 0.25 (0.118 + 0.008 and 0.12 + 0.006), so features
// drawn here stand 0.002 clear of the skin.
constexpr float kFaceZ = 0.128f;
constexpr float kEyeY = 0.175f;

/// Models one look, part by part.
class Sculptor {
public:
    Sculptor(MeshBuilder& mesh, const Look& look) : mesh_(mesh), look_(look) {}

    void Model() {
        Trunk();
        Trimmings();
        Head();
        // Both sides use the same numbers: a limb's sections are centred on its bone with no
        // sideways offset, so only the bones differ.
        for (const SideBones& side : {kLeftBones, kRightBones}) {
            Arm(side);
            Leg(side);
        }
        if (look_.Caped) Cape();
    }

private:
    bool Wears(Outfit outfit) const { return look_.Outfit == outfit; }
    void On(Bone bone) { mesh_.Bone(static_cast<int>(bone)); }

    // Makes one ring per section and joins them. Girth widens and deepens a ring but leaves its
    // height and z alone: the blocky corner {0.6, 1} of a section 0.168 by 0.112 lands at x 0.101,
    // z 0.112 with girth 1, and at 0.111 and 0.123 with girth 1.1.
    void Solid(Color color, const std::vector<Vec2>& outline, std::initializer_list<Section> sections,
               float girth = 1) {
        std::vector<std::vector<Vec3>> rings;
        for (const auto& [y, halfWidth, halfDepth, z] : sections) {
            std::vector<Vec3>& ring = rings.emplace_back();
            for (const Vec2 at : outline) ring.push_back({at.x * halfWidth * girth, y, z + at.y * halfDepth * girth});
        }
        mesh_.Paint(color).Loft(rings);
    }

    // Ignores the build, so heads, hats and shoes keep one size for everybody, while Torso and
    // Limb follow it.
    void Block(Color color, std::initializer_list<Section> sections) { Solid(color, kBlocky, sections); }
    void Torso(Color color, std::initializer_list<Section> sections) { Solid(color, kBlocky, sections, look_.Build); }
    void Limb(Color color, std::initializer_list<Section> sections) { Solid(color, kRound, sections, look_.Build); }

    /// A flat rectangle that faces forward.
    void Patch(Color color, Vec3 centre, Vec2 size) {
        const Vec3 across{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
        mesh_.Paint(color).Face(
            {centre + across - up, centre + across + up, centre - across + up, centre - across - up});
    }

    void Trunk() {
        On(Bone::Hips);
        Torso(look_.Bottom, {{-0.13f, 0.13f, 0.085f}, {-0.04f, 0.168f, 0.112f}, {0.1f, 0.15f, 0.1f}});
        // The skirt is bound to the hips, so it doesn't follow the thighs when the legs swing.
        if (Wears(Outfit::Dress)) Block(look_.Bottom, {{-0.33f, 0.25f, 0.22f}, {0.09f, 0.135f, 0.095f}});
        const Color belt = Wears(Outfit::Costume) ? kGold : (Wears(Outfit::Dress) ? look_.Accent : kBlack);
        // At its lower edge the belt is 0.165 wide to a side and the trunk beneath about 0.157, so
        // it stands out.
        Torso(belt, {{0.045f, 0.165f, 0.114f}, {0.1f, 0.158f, 0.11f}});

        On(Bone::Spine);
        Torso(look_.Top, {{-0.02f, 0.146f, 0.1f}, {0.22f, 0.165f, 0.108f}});

        On(Bone::Chest);
        // The build scales the lower two rings in full and only the depth of the third; the
        // shoulders' width and the ring at the neck stay fixed.
        Block(look_.Top, {{-0.02f, 0.16f * look_.Build, 0.108f * look_.Build},
                          {0.1f, 0.195f * look_.Build, ChestFront()},
                          {0.21f, 0.22f, ChestFront()},
                          {0.275f, 0.12f, 0.075f}});
    }

    // The chest's front between y 0.1 and 0.21. Trunk uses it as the half depth of both rings and
    // Trimmings places its pieces by it, so these stay on the surface with every build.
    float ChestFront() const { return 0.122f * look_.Build; }

    void Trimmings() {
        On(Bone::Chest);
        const float z = ChestFront() + 0.004f;
        switch (look_.Outfit) {
            case Outfit::Costume:
                mesh_.Paint(look_.Caped ? kGold : look_.Accent, {.Glow = 0.5f})
                    .ExtrudeZ(
                        {{0, 0.215f}, {0.11f, 0.1f}, {0.11f, 0.04f}, {0, 0.135f}, {-0.11f, 0.04f}, {-0.11f, 0.1f}},
                        z - 0.02f, z + 0.006f);
                break;
            case Outfit::Suit:
                mesh_.Paint(kWhite).Face({{0, 0.02f, z}, {0.075f, 0.215f, z}, {-0.075f, 0.215f, z}});
                // The tie lies 0.003 ahead of the shirt, since two faces in one plane would
                // flicker.
                Patch(look_.Accent, {0, 0.12f, z + 0.003f}, {0.034f, 0.18f});
                break;
            case Outfit::Jacket:
                // Runs from y -0.02 to 0.21, from the chest's lower edge to where its front begins
                // to slope back.
                Patch(look_.Accent, {0, 0.095f, z}, {0.1f, 0.23f});
                Block(look_.Top.Shaded(0.8f), {{0.24f, 0.125f, 0.095f, -0.01f}, {0.305f, 0.1f, 0.085f, -0.02f}});
                break;
            case Outfit::Uniform:
                Patch(look_.Accent, {0, 0.11f, z}, {0.036f, 0.2f});
                Patch(kGold, {-0.085f, 0.15f, z}, {0.05f, 0.06f});
                break;
            case Outfit::TShirt: Patch(look_.Accent, {0, 0.15f, z}, {0.2f, 0.06f}); break;
            case Outfit::Vest:
            case Outfit::Dress:
                mesh_.Paint(look_.Skin).Face({{0, 0.12f, z}, {0.08f, 0.212f, z}, {-0.08f, 0.212f, z}});
                break;
        }
    }

    void Head() {
        On(Bone::Head);
        Solid(look_.Skin, kRound, {{-0.05f, 0.055f, 0.052f}, {0.07f, 0.052f, 0.05f}});
        Block(look_.Skin, {{0.03f, 0.07f, 0.075f, 0.035f},
                           {0.1f, 0.108f, 0.118f, 0.008f},
                           {0.25f, 0.112f, 0.12f, 0.006f},
                           {0.3f, 0.08f, 0.09f}});
        mesh_.Paint(look_.Skin.Shaded(0.93f))
            .TaperedBox({0, 0.14f, kFaceZ + 0.005f}, {0.034f, 0.05f, 0.04f}, {0.6f, 0.3f});
        if (look_.Bearded) Block(look_.Hair, {{0.012f, 0.06f, 0.06f, 0.06f}, {0.11f, 0.113f, 0.095f, 0.04f}});
        // The beard's front is at about 0.132 at this height, so the mouth moves out from 0.127 to
        // 0.136 to stay visible.
        Patch(look_.Skin.Shaded(0.6f), {0, 0.088f, kFaceZ + (look_.Bearded ? 0.008f : -0.001f)}, {0.055f, 0.011f});
        Eyes();
        Hair();
        Hat();
    }

    void Eyes() {
        const auto band = [&](Color color, float halfHeight) {
            // The band's front is at 0.124 + 0.007 = 0.131, between the skin at 0.126 and the
            // patches at kFaceZ + 0.006 = 0.134, so eyes and lenses show on top of it.
            Block(color, {{kEyeY - halfHeight, 0.116f, 0.124f, 0.007f}, {kEyeY + halfHeight, 0.117f, 0.124f, 0.007f}});
        };
        if (look_.Eyewear == Eyewear::Visor) {
            mesh_.Paint(look_.Accent, {.Glow = 1}).BevelledBox({0, kEyeY, 0.085f}, {0.235f, 0.055f, 0.125f}, 0.02f);
            return;
        }
        if (look_.Eyewear == Eyewear::Mask) band(look_.Bottom, 0.032f);
        if (look_.Eyewear == Eyewear::Shades) band(kBlack, 0.006f);
        for (const float x : {-0.042f, 0.042f}) {
            switch (look_.Eyewear) {
                case Eyewear::Mask: Patch(kWhite, {x, kEyeY, kFaceZ + 0.006f}, {0.042f, 0.02f}); break;
                case Eyewear::Shades: Patch(kBlack, {x, kEyeY - 0.006f, kFaceZ + 0.006f}, {0.066f, 0.044f}); break;
                default:
                    Patch(kBlack, {x, kEyeY, kFaceZ}, {0.022f, 0.03f});
                    Patch(look_.Hair, {x, kEyeY + 0.036f, kFaceZ}, {0.044f, 0.012f});
            }
        }
    }

    void Hair() {
        const Color color = look_.Hair;
        if (look_.Hairstyle == Hairstyle::Bald) return;
        if (look_.Hairstyle == Hairstyle::Mohawk) {
            mesh_.Paint(color).ExtrudeX(
                {{0.11f, 0.26f}, {0.13f, 0.38f}, {0, 0.41f}, {-0.14f, 0.35f}, {-0.19f, 0.2f}, {-0.1f, 0.16f}}, -0.022f,
                0.022f);
            return;
        }
        const float nape = look_.Hairstyle == Hairstyle::Long ? -0.04f : 0.1f;
        Block(color, {{nape, 0.112f, 0.06f, -0.07f}, {0.245f, 0.124f, 0.1f, -0.032f}});
        // Under a hat only the hair at the back stays. The crown would break through: at y 0.295
        // it is 0.116 wide to a side, and a cap about 0.1158.
        if (look_.Headgear != Headgear::None) return;

        Block(color, {{0.24f, 0.124f, 0.134f, 0.002f}, {0.295f, 0.116f, 0.126f, 0.002f}, {0.33f, 0.07f, 0.08f}});
        if (look_.Hairstyle == Hairstyle::Quiff) {
            // Neither this nor the bun paints again, as the colour set by Block still holds.
            mesh_.TaperedBox({0, 0.315f, 0.07f}, {0.16f, 0.08f, 0.14f}, {0.7f, 0.6f}, {0, 0.05f});
        }
        if (look_.Hairstyle == Hairstyle::Bun) mesh_.Lump({0, 0.3f, -0.13f}, Vec3::One() * 0.075f);
    }

    void Hat() {
        const Color color = look_.Accent;
        switch (look_.Headgear) {
            case Headgear::None: break;
            case Headgear::Cap:
                Block(color, {{0.235f, 0.126f, 0.136f}, {0.3f, 0.115f, 0.125f}, {0.335f, 0.07f, 0.08f}});
                mesh_.Box({0, 0.243f, 0.18f}, {0.17f, 0.016f, 0.12f});
                break;
            case Headgear::Beanie:
                Block(color, {{0.215f, 0.126f, 0.136f}, {0.29f, 0.122f, 0.13f}, {0.36f, 0.06f, 0.07f, -0.015f}});
                break;
            case Headgear::PeakedCap:
                Block(color, {{0.235f, 0.124f, 0.132f}, {0.28f, 0.124f, 0.132f}, {0.335f, 0.15f, 0.16f, 0.01f}});
                mesh_.Paint(kBlack).Box({0, 0.24f, 0.16f}, {0.17f, 0.016f, 0.09f});
                Patch(kGold, {0, 0.29f, 0.155f}, {0.04f, 0.04f});
                break;
            case Headgear::Helmet:
                Block(look_.Top, {{0.05f, 0.115f, 0.09f, -0.04f},
                                  {0.15f, 0.128f, 0.13f},
                                  {0.27f, 0.128f, 0.138f},
                                  {0.34f, 0.07f, 0.09f}});
                mesh_.Paint(color).ExtrudeX({{0.12f, 0.28f}, {-0.02f, 0.385f}, {-0.2f, 0.37f}, {-0.12f, 0.25f}},
                                            -0.012f, 0.012f);
                break;
        }
    }

    void Arm(const SideBones& side) {
        const bool sleeveless = Wears(Outfit::Vest) || Wears(Outfit::Dress);
        const bool shortSleeved = Wears(Outfit::TShirt) || Wears(Outfit::Uniform);
        const Color sleeve = sleeveless ? look_.Skin : look_.Top;
        // A vest gives skin for both colours, a T-shirt the top's colour and then skin, and a suit
        // the top's colour down to the wrist.
        const Color arm = shortSleeved ? look_.Skin : sleeve;
        const bool gloved = Wears(Outfit::Costume);

        On(side.UpperArm);
        Limb(sleeve, {{0.06f, 0.035f, 0.04f}, {0, 0.066f, 0.068f}, {-0.16f, 0.06f, 0.063f}});
        // Starts 0.01 up inside the wider sleeve and runs 0.02 past the upper arm's length, while
        // the forearm starts 0.03 above its own bone, so the overlap hides the joint when the
        // elbow bends.
        Limb(arm, {{-0.15f, 0.054f, 0.057f}, {-kUpperArmLength - 0.02f, 0.044f, 0.046f}});
        On(side.Forearm);
        Limb(arm, {{0.03f, 0.036f, 0.038f}, {-0.05f, 0.05f, 0.051f}, {-kForearmLength, 0.034f, 0.036f}});
        if (gloved) Limb(look_.Accent, {{-0.1f, 0.06f, 0.062f}, {-kForearmLength, 0.04f, 0.042f}});
        On(side.Hand);
        Limb(gloved ? look_.Accent : look_.Skin,
             {{0.01f, 0.03f, 0.034f}, {-0.05f, 0.044f, 0.054f}, {-0.115f, 0.036f, 0.046f}});
    }

    void Leg(const SideBones& side) {
        const Color leg = Wears(Outfit::Dress) ? look_.Skin : look_.Bottom;
        const bool booted = Wears(Outfit::Costume);
        const bool smart = Wears(Outfit::Suit) || Wears(Outfit::Uniform) || Wears(Outfit::Jacket);

        On(side.Thigh);
        // Has the bottom's colour even with a dress, whose bare leg begins with the next piece.
        Limb(look_.Bottom, {{0.03f, 0.06f, 0.07f}, {-0.08f, 0.086f, 0.094f}, {-0.28f, 0.076f, 0.083f}});
        Limb(leg, {{-0.27f, 0.075f, 0.082f}, {-kThighLength - 0.025f, 0.06f, 0.064f}});
        On(side.Shin);
        Limb(leg, {{0.035f, 0.05f, 0.054f}, {-0.1f, 0.064f, 0.07f, -0.006f}, {-kShinLength, 0.044f, 0.048f}});
        if (booted) Limb(look_.Accent, {{-0.13f, 0.073f, 0.08f, -0.004f}, {-kShinLength, 0.05f, 0.054f}});
        On(side.Foot);
        // Shifted ahead by 0.06, the sole reaches 0.205 in front of the ankle and 0.085 behind it.
        Block(booted ? look_.Accent : (smart ? kBlack : kWhite),
              {{-kAnkleHeight, 0.06f, 0.145f, 0.06f}, {-0.03f, 0.06f, 0.14f, 0.058f}, {0.03f, 0.05f, 0.065f}});
    }

    /// A sheet folded into pleats, so that it catches the light.
    void CapePanel(float topY, float topWidth, float bottomWidth, float topPleat, float bottomPleat) {
        constexpr int kPleats = 6;
        const auto edge = [](int index, float y, float width, float pleat) {
            const float across = static_cast<float>(index) / kPleats - 0.5f;
            // The square bows the sheet around the back: with a pleat of 0.03 the outer edges are
            // at z 0.025 and the middle, an odd fold, at -0.055.
            return Vec3{across * width, y, Square(across * 2) * 0.05f - (index % 2) * pleat - 0.025f};
        };
        for (int index = 0; index < kPleats; ++index) {
            const Vec3 a = edge(index, -kCapeHalfLength, bottomWidth, bottomPleat),
                       b = edge(index, topY, topWidth, topPleat);
            const Vec3 c = edge(index + 1, topY, topWidth, topPleat);
            const Vec3 d = edge(index + 1, -kCapeHalfLength, bottomWidth, bottomPleat);
            // Two triangles, since the pleats deepen downwards and the four corners need not lie
            // in one plane.
            mesh_.Paint(look_.Accent).Face({a, b, c}).Face({a, c, d});
            // The same triangles wound the other way, so that the cape can be seen from both
            // sides, one of them darker.
            mesh_.Paint(look_.Accent.Shaded(0.8f)).Face({c, b, a}).Face({d, c, a});
        }
    }

    void Cape() {
        On(Bone::Chest);
        Block(look_.Accent, {{0.225f, 0.19f, 0.115f, -0.05f}, {0.295f, 0.1f, 0.085f, -0.02f}});
        On(Bone::Cape);
        CapePanel(0, 0.34f, 0.46f, 0, 0.03f);
        On(Bone::CapeTip);
        // Starts 0.03 above its bone, with the pleat depth on which the upper panel ends, so that
        // the two overlap and their folds match where the cape bends.
        CapePanel(0.03f, 0.45f, 0.58f, 0.03f, 0.065f);
    }

    MeshBuilder& mesh_;
    const Look& look_;
};

}  // namespace

// The mesh is shared under the look's name, so looks that differ need different names, or one
// would get the other's body.
Mesh& BodyMesh(const Look& look) {
    return SharedMesh(std::string("People/") + look.Name, [&](MeshBuilder& mesh) { Sculptor(mesh, look).Model(); });
}

}  // namespace sample
