/*
 * Draws small scenes for real and checks them by the colour of single pixels and by the frame's
 * counts of draw calls and triangles. The fixture puts a camera at the origin and lends its tests
 * a shared square mesh and an unlit material, from which its helpers build scenes. ColorAt draws a
 * whole new frame on each call, so a change to the scene shows in the next check.
 * Graphics::LastFrame speaks of the latest draw, so its counts have to be read before anything
 * else is drawn.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/jointed_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/pixel_color.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Compares red, green and blue, each to within 0.05, and ignores alpha.
MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.05f;
}

/// A camera at the origin that sees 20 m across at z = 10, and really draws.
class DrawingTest : public test::EngineTest {
protected:
    static constexpr int kSide = 80;
    /// The wall where the sun reaches it.
    inline static const Color kSunlit = Color::White().Shaded(std::sqrt(0.5f));

    DrawingTest() {
        camera_.FieldOfView = 90;
        camera_.Clear = ClearMode::SolidColor;
        unlit_.Lit = false;
        square_.SetData(Square());
    }

    static MeshData Square() {
        MeshData data{.Indices = {0, 1, 2, 0, 2, 3}};
        // A corner lies at its uv * 4 - 2, which makes a 4 m square about the origin, with its
        // normal towards the camera.
        for (const Vec2 uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            data.Vertices.push_back({Vec3::FromXY(uv * 4 - Vec2{2, 2}), Vec3::Back(), uv});
        }
        return data;
    }

    MeshRenderer& AddSquare(Vec3 position, Color color) {
        auto& renderer = Make<MeshRenderer>();
        renderer.Host().SetPosition(position);
        renderer.Mesh = square_;
        renderer.Material = unlit_;
        // The colour goes into the renderer's overrides, not into the shared material, so that
        // squares of different colours can still go into one draw call.
        renderer.Overrides.SetColor(kMainColor, color);
        return renderer;
    }

    /// A lit white wall across the plane z = 10, in a sun that shines along (1, 0, 1) with no other light, which
    /// shows kSunlit where nothing stands in the sun's way.
    void LightTheWall() {
        auto& sun = Make<Light>();
        sun.Kind = LightKind::Sun;
        // This meets the wall at 45 degrees, whose cosine is the square root of a half: hence
        // kSunlit, about 0.71 of white.
        sun.Host().SetForward({1, 0, 1});
        Make<Environment>().Ambient = {Color::Black(), Color::Black()};
        MeshRenderer& wall = AddSquare({0, 0, 10}, Color::White());
        wall.Material = nullptr;
        // 4 m * 5 = 20 m, the whole width of the view at z = 10.
        wall.Host().SetLocalScale(Vec3::One() * 5);
    }

    /// A square that faces the sun's way, to throw a shadow on the wall.
    MeshRenderer& AddCaster(Vec3 position) {
        MeshRenderer& caster = AddSquare(position, Color::White());
        caster.Host().SetForward(Vec3::Back());
        return caster;
    }

    /// Draws, and gives the colour where that point of the plane z = 10 is seen.
    static Color ColorAt(float x, float y) {
        // Four pixels to the metre, with -10 at pixel 0: 5 m falls on pixel 60. Points close to
        // +10 would round to 80, one past the last pixel.
        const auto pixel = [](float metres) { return RoundToInt((metres + 10) / 20 * kSide); };
        return ToColor(Graphics::Capture(kSide, kSide).At(pixel(x), pixel(y)));
    }

    Camera& camera_ = Make<Camera>();
    Material& unlit_ = Asset::Create<Material>();
    Mesh& square_ = Asset::Create<Mesh>();
};

TEST_F(DrawingTest, LikeMeshesShareACallAndHiddenOnesCostNothing) {
    AddSquare({5, 5, 10}, Color::Red());
    EXPECT_THAT(ColorAt(5, 5), Shows(Color::Red()));
    const FrameStats one = Graphics::LastFrame();

    AddSquare({-5, 5, 10}, Color::Green());
    // At z = 20 this square spans 8 to 12 m, which is seen at 4 to 6 m in the plane z = 10. It
    // lies wholly behind the red one, yet its two triangles count, as do the green square's: hence
    // the 4 below.
    AddSquare({10, 10, 20}, Color::Blue());
    // This one and the next two are left out: behind the camera, beyond the square's own farthest
    // view, and on a layer the camera skips.
    AddSquare({0, 0, -10}, Color::Blue());
    AddSquare({0, 0, 10}, Color::Blue()).FarthestView = 5;
    AddSquare({0, 0, 10}, Color::Blue()).Host().SetLayer(3);
    camera_.Layers = ~LayerMask::Of({3});
    EXPECT_THAT(ColorAt(-5, 5), Shows(Color::Green()));
    EXPECT_THAT(ColorAt(5, 5), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black()));
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, one.DrawCalls);
    EXPECT_EQ(Graphics::LastFrame().Triangles, one.Triangles + 4);
}

TEST_F(DrawingTest, SpritesOfOnePictureShareACallAndKeepTheirColours) {
    // Each call makes a new texture and sprite. The picture is white, so that the renderer's
    // colour is the one seen.
    const auto sprite = [] {
        Texture& picture = Asset::Create<Texture>();
        picture.SetPicture(Bitmap(4, 4, {255, 255, 255, 255}));
        Sprite& made = Asset::Create<Sprite>();
        made.Texture = picture;
        return Ref<Sprite>(made);
    };
    const auto add = [](Vec3 position, Color color, Ref<Sprite> picture) {
        auto& renderer = Make<SpriteRenderer>();
        renderer.Host().SetPosition(position);
        renderer.Host().SetLocalScale(Vec3::One() * 4);
        renderer.Sprite = picture;
        renderer.Color = color;
    };
    const Ref<Sprite> shared = sprite();
    add({5, 5, 10}, Color::Red(), shared);
    EXPECT_THAT(ColorAt(5, 5), Shows(Color::Red()));
    const FrameStats one = Graphics::LastFrame();

    add({-5, 5, 10}, Color::Green(), shared);
    add({0, 0, 10}, Color::Clear(), shared);
    EXPECT_THAT(ColorAt(-5, 5), Shows(Color::Green()));
    EXPECT_THAT(ColorAt(5, 5), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black()));
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, one.DrawCalls);

    // A sprite with a texture of its own can't join the others' call, and so adds one.
    add({-5, -5, 10}, Color::Blue(), sprite());
    EXPECT_THAT(ColorAt(-5, -5), Shows(Color::Blue()));
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, one.DrawCalls + 1);
}

TEST_F(DrawingTest, AFadedMeshBlendsAndFogGrowsWithDistance) {
    // Added before the blue square behind it, yet it has to be blended over it: half red and half
    // blue.
    AddSquare({0, 0, 5}, Color::Red().WithAlpha(0.5f));
    AddSquare({0, 0, 10}, Color::Blue());
    EXPECT_THAT(ColorAt(0, 0), Shows(Color{0.5f, 0, 0.5f}));

    AddSquare({7, 0, 10}, Color::Red());
    // Fog goes by depth: 10 of 40 is a quarter, which leaves three quarters of the red. The
    // straight-line distance to x = 7 is 12.2, which would give 0.305 and miss the tolerance.
    Make<Environment>().Fog = {.Enabled = true, .Color = Color::Green(), .Start = 0, .End = 40};
    EXPECT_THAT(ColorAt(7, 0), Shows(Color{0.75f, 0.25f, 0}));
}

TEST_F(DrawingTest, AFigureFollowsItsBonesAndALineItsProgress) {
    MeshData data = square_.Data();
    // Tied to the second bone, the square must appear at the hand and not at the hips.
    for (Vertex& vertex : data.Vertices) vertex.Bone = 1;
    square_.SetData(data);
    auto& figure = Make<JointedRenderer>();
    figure.Mesh = square_;
    figure.Material = unlit_;
    figure.Bones = {figure.Host().CreateChild("Hips", {0, 0, 10}), figure.Host().CreateChild("Hand", {-6, -6, 10})};
    EXPECT_THAT(ColorAt(-6, -6), Shows(Color::White()));

    auto& line = Make<LineRenderer>();
    line.Points = {{-8, 5, 10}, {8, 5, 10}};
    line.StartWidth = line.EndWidth = 2;
    // Half of the 16 m line ends it at x = 0, between the two points checked.
    line.Overrides.SetFloat(kLineProgress, 0.5f);
    EXPECT_THAT(ColorAt(-2, 5), Shows(Color::White()));
    EXPECT_THAT(ColorAt(2, 5), Shows(Color::Black()));
}

TEST_F(DrawingTest, TheSunThrowsTheShadowOfAMovingThing) {
    LightTheWall();
    // The sun's rays gain as much x as z, so a caster at z = 4 shades the wall 6 m further along
    // x, here from 4 to 8. From the camera the caster covers the wall only out to 2 / 4 * 10 = 5
    // m, so the shadow's middle is seen past it.
    MeshRenderer& caster = AddCaster({0, 0, 4});

    EXPECT_THAT(ColorAt(6, 0), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(6, 6), Shows(kSunlit));
    caster.Host().Move({0, 6, 0});
    EXPECT_THAT(ColorAt(6, 0), Shows(kSunlit));
    EXPECT_THAT(ColorAt(6, 6), Shows(Color::Black()));
}

TEST_F(DrawingTest, WhatStandsStillKeepsItsShadowWhileAMovingThingThrowsItsOwn) {
    LightTheWall();
    MeshRenderer& still = AddCaster({0, 0, 4});
    MeshRenderer& moving = AddCaster({0, 6, 4});

    // While the camera stands still, shadows are drawn with the rest, then apart once they stand still, then kept.
    for (int frame = 0; frame < 3; ++frame) {
        // Three draws a round and nine in all, with nothing moving in between, take the shadows
        // through those stages.
        EXPECT_THAT(ColorAt(6, 0), Shows(Color::Black())) << frame;
        EXPECT_THAT(ColorAt(6, 6), Shows(Color::Black())) << frame;
        EXPECT_THAT(ColorAt(6, -6), Shows(kSunlit)) << frame;
    }
    // One caster jumps from y = 6 to y = -6. Its old shadow must go while the other caster's
    // stays.
    moving.Host().Move({0, -12, 0});
    EXPECT_THAT(ColorAt(6, 6), Shows(kSunlit));
    EXPECT_THAT(ColorAt(6, -6), Shows(Color::Black()));
    EXPECT_THAT(ColorAt(6, 0), Shows(Color::Black()));
    still.SetEnabled(false);
    EXPECT_THAT(ColorAt(6, 0), Shows(kSunlit));
    // Drawn once more unchanged, to see that the removed shadow stays away in a later frame too.
    EXPECT_THAT(ColorAt(6, 0), Shows(kSunlit));
    EXPECT_THAT(ColorAt(6, -6), Shows(Color::Black()));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatAnotherShows) {
    Camera& painter = Make<Camera>();
    painter.Layers = {};
    painter.Background = Color::Yellow();
    painter.Target = Asset::Create<Texture>();
    painter.Target->Resize(8, 8);
    AddSquare({0, 0, 10}, Color::White()).Overrides.Slot().Texture = painter.Target;
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Yellow()));
}

TEST_F(DrawingTest, ACamerasTextureKeepsUpWithWhatItSeesThoughItIsNotRedrawnForNothing) {
    // Off to the side, out of the main camera's sight, one camera sees a square that shows what another one sees.
    const auto addPainter = [&](float x) -> Camera& {
        Camera& painter = Make<Camera>();
        painter.Host().SetPosition({x, 0, 0});
        painter.Target = Asset::Create<Texture>();
        painter.Target->Resize(8, 8);
        return painter;
    };
    Camera& painter = addPainter(100);
    AddSquare({0, 0, 10}, Color::White()).Overrides.Slot().Texture = painter.Target;
    MeshRenderer& seen = AddSquare({100, 0, 4}, Color::Red());
    Texture& paint = Asset::Create<Texture>();
    paint.SetPicture(Bitmap(1, 1, ToPixel(Color::White())));
    seen.Overrides.Slot().Texture = paint;
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red()));

    // The main camera's own scene stays the same from here, yet its picture has to follow what the
    // painter sees: first a new colour, then a pixel edited inside the same bitmap, then a move
    // out of sight.
    seen.Overrides.SetColor(kMainColor, Color::White());
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::White()));
    paint.Picture().Set(0, 0, ToPixel(Color::Blue()));
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Blue()));
    seen.Host().Move({0, 20, 0});
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Black()));

    Camera& farther = addPainter(200);
    // Drawn ahead of the painter, whose square now shows this camera's picture: a change to the
    // farthest square has to pass through both textures within one frame.
    farther.Order = -1;
    seen.Host().Move({0, -20, 0});
    seen.Overrides.Slot().Texture = farther.Target;
    MeshRenderer& farthest = AddSquare({200, 0, 4}, Color::Green());
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Green()));
    farthest.Overrides.SetColor(kMainColor, Color::Yellow());
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Yellow()));
}

TEST_F(DrawingTest, AnImageEffectRedrawsItsCamerasPictureAndAPlainPassCopiesIt) {
    camera_.Background = Color::Grey();
    const auto shades = [] {
        const Bitmap picture = Graphics::Capture(kSide, kSide);
        // Sorted tenths of the green channel, which in a grey picture stands for brightness: the
        // first entry is the darkest, the last the lightest.
        std::set<int> found;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) found.insert(RoundToInt(ToColor(picture.At(x, y)).g * 10));
        }
        return found;
    };
    const std::set<int> plain = shades();
    EXPECT_EQ(plain.size(), 1);
    // The plain passes pile up, one and then two, and stay on when the sketch is added.
    for (int copies = 0; copies < 2; ++copies) {
        camera_.Host().Add<ImageEffect>().Shader = Asset::Create<ScreenShader>();
        EXPECT_EQ(shades(), plain) << copies + 1 << " plain passes";
    }

    auto& sketch = camera_.Host().Add<ImageEffect>();
    sketch.Shader = Asset::Create<ScreenShader>();
    sketch.Shader->Pass = ScreenPass::Crosshatch;
    sketch.Values.SetVector(ScreenShader::kScreenResolution, {kSide, kSide, 0, 0});
    const std::set<int> hatched = shades();
    EXPECT_LT(*hatched.begin(), 3) << "ink";
    EXPECT_GT(*hatched.rbegin(), *plain.begin()) << "paper";
    const int calls = Graphics::LastFrame().DrawCalls;
    sketch.SetEnabled(false);
    EXPECT_EQ(shades(), plain);
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, calls - 1);
}

// A screenshot is drawn in a copy of the process, so that what the driver keeps goes with it: the picture and its
// figures must come back whole, as a frame drawn here would give them.
TEST_F(DrawingTest, AFrameDrawnApartIsTheFrameDrawnHere) {
    AddSquare({5, 5, 10}, Color::Red());
    AddSquare({-5, -5, 10}, Color::Green());
    // Half as high as wide, so that swapped sides would show.
    const Bitmap apart = Graphics::CaptureApart(kSide, kSide / 2);
    // Taken now, because the capture below replaces it.
    const FrameStats apartStats = Graphics::LastFrame();
    const Bitmap here = Graphics::Capture(kSide, kSide / 2);
    ASSERT_EQ(apart.Width(), kSide);
    ASSERT_EQ(apart.Height(), kSide / 2);
    EXPECT_TRUE(std::ranges::equal(apart.Pixels(), here.Pixels()));
    EXPECT_EQ(apartStats.DrawCalls, Graphics::LastFrame().DrawCalls);
    EXPECT_EQ(apartStats.Triangles, Graphics::LastFrame().Triangles);
    EXPECT_GT(apartStats.Triangles, 0);
}

TEST_F(DrawingTest, AGroupShowsTheLevelThatSuitsItsSizeOnTheScreenAndNoneWhenTooSmall) {
    auto& group = Make<LodGroup>();
    MeshRenderer& fine = AddSquare({}, Color::Red());
    MeshRenderer& coarse = AddSquare({}, Color::Green());
    for (MeshRenderer* level : {&fine, &coarse}) level->Host().SetParent(group.Host(), Keep::LocalPose);
    // With its scale it is 0.8 m wide around x = 2.8, clear of the large squares, which end at 2.
    MeshRenderer& both = AddSquare({2.8f, 0, 0}, Color::Blue());
    both.Host().SetLocalScale(Vec3::One() * 0.2f);
    both.Host().SetParent(group.Host(), Keep::LocalPose);
    group.Levels = {{0.5f, {fine, both}}, {0.05f, {coarse, both}}};

    // The square is 4 m across, and the view 2 m across for every metre away.
    const std::pair<float, Color> cases[] = {{3, Color::Red()}, {10, Color::Green()}, {60, Color::Black()}};
    // 4 m in a view 6, 20 and 120 m across is 0.67, 0.2 and 0.03 of it, against the limits 0.5 and
    // 0.05.
    for (const auto& [away, color] : cases) {
        group.Host().SetPosition({0, 0, away});
        EXPECT_THAT(ColorAt(0, 0), Shows(color)) << away << " m away";
        if (color != Color::Black()) {
            // Carries the point along its line of sight to the plane z = 10: from 3 m away, 2.8 m
            // aside is seen at 9.3.
            EXPECT_THAT(ColorAt(2.8f * 10 / away, 0), Shows(Color::Blue())) << "at both levels, " << away << " m away";
        }
    }
    group.Host().SetPosition({0, 0, 10});
    LodGroup::SetInUse(false);
    EXPECT_THAT(ColorAt(0, 0), Shows(Color::Red())) << "without levels of detail, the finest";
    // The switch is static and outlives this test, so it is turned back on.
    LodGroup::SetInUse(true);
}

TEST_F(DrawingTest, TheOverlayIsClippedAndTakesEditsOfItsPictures) {
    Bitmap picture(1, 1, ToPixel(Color::Red()));
    Graphics::SetOverlaySource([&](Overlay& overlay) {
        // Keeps pixel rows 0 to 39: y = -5 falls on row 20, y = 5 on row 60.
        overlay.SetClip(OverlayClip{0, 0, kSide, kSide / 2});
        overlay.AddQuad(&picture, {{{0, 0}, {0, kSide}, {kSide, kSide}, {kSide, 0}}});
    });
    EXPECT_THAT(ColorAt(0, -5), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(0, 5), Shows(Color::Black()));
    picture.Set(0, 0, ToPixel(Color::Green()));
    EXPECT_THAT(ColorAt(0, -5), Shows(Color::Green()));
}

TEST_F(DrawingTest, AnOverlayFinishChangesOnlyItsOwnShapeWhereItsBandLies) {
    const Bitmap picture(4, 4, ToPixel(Color::Red()));
    // The finish runs across the left half of the screen, not across the part of the picture that the quad shows.
    constexpr Vec4 kLeftHalf{0, 0, kSide / 2, kSide};
    struct Case {
        const char* name;
        OverlayEffect effect;
        Color middle, edge;  ///< what the finished shape shows at its centre and by its left edge
    };
    // Where a band crosses the centre, red goes part of the way to white, while the left edge lies
    // outside it. Grey covers its whole shape, and 0.299 is red's usual weight in brightness.
    const Case cases[] = {
        {"grey",
         {OverlayFinish::Grey, {1, 0, 0, 0}, {}, kLeftHalf},
         Color{0.299f, 0.299f, 0.299f},
         Color{0.299f, 0.299f, 0.299f}},
        {"shine", {OverlayFinish::Shine, {0.5f, 0.2f, 0.5f, 0}, {}, kLeftHalf}, {1, 0.5f, 0.5f}, Color::Red()},
        {"light", {OverlayFinish::LightSweep, {0.6f, 1, 0, 0}, {1, 1, 0, 0}, kLeftHalf}, {1, 0.6f, 0.6f}, Color::Red()},
        // Halfway through its time, a sweep's band is across the middle.
        {"sweep", {OverlayFinish::Sweep, {0.5f, 0.4f, 0.5f, 0}, {}, kLeftHalf}, {1, 0.5f, 0.5f}, Color::Red()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Graphics::SetOverlaySource([&](Overlay& overlay) {
            // The left half is finished; the right half, drawn after it, must not be.
            overlay.SetEffect(test.effect);
            // This quad shows a quarter of the picture, so its centre is at u = 0.125 but halfway
            // across the finish's area. A band placed by u would land elsewhere.
            overlay.AddQuad(&picture,
                            {{{0, 0, 0, 0}, {0, kSide, 0, 1}, {kSide / 2, kSide, 0.25f, 1}, {kSide / 2, 0, 0.25f, 0}}});
            // An effect applies to the quads added after it, so it has to be cleared before the
            // plain half.
            overlay.SetEffect({});
            overlay.AddQuad(&picture,
                            {{{kSide / 2, 0, 0, 0}, {kSide / 2, kSide, 0, 1}, {kSide, kSide, 1, 1}, {kSide, 0, 1, 0}}});
        });
        EXPECT_THAT(ColorAt(-5, 0), Shows(test.middle));
        // x = -9.5 is pixel 2 of the 40 in the left half, 0.05 of the way across.
        EXPECT_THAT(ColorAt(-9.5f, 0), Shows(test.edge));
        EXPECT_THAT(ColorAt(5, 0), Shows(Color::Red()));
    }
}

}  // namespace
}  // namespace engine
