/*
 * Cuts holes in a full-screen darkening and checks that touches pass through them and nowhere
 * else. TutorialHoles puts the fade over the canvas and adds buttons beneath it, each with a
 * highlight that registers a hole while it is enabled. The fade gathers the holes into a buffer of
 * screen fractions during the frame, so tests run frames between a change and a check. The last
 * tests go through the highlights manager and through an object in the world seen by the main
 * camera.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/quests/tutorial/btn_tutorial_highlight_event.h"
#include "game/quests/tutorial/tutorial_fade_image.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/tutorial_hole.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "tests/support/ui_test.h"

namespace {

using namespace engine;
using namespace game;
using Ulq::TutorialFadeImage;
using Ulq::TutorialHighlight;

class TutorialHoles : public test::UiTest {
protected:
    TutorialHoles() {
        Object& fade = canvas_->CreateChild("Fade");
        auto& widget = fade.Add<Widget>();
        // Anchors from corner to corner stretch the fade over the whole canvas. Together with
        // StopsPointers this makes it take each touch that no hole lets through.
        widget.AnchorMin = {};
        widget.AnchorMax = {1, 1};
        fade_ = fade.Add<TutorialFadeImage>();
        fade_->StopsPointers = true;
    }

    /// A button under the darkening, with a highlight that is switched off.
    TutorialHighlight& AddControl(Rect area) {
        Object& box = AddBox(*canvas_, area);
        // The first sibling lies beneath the fade, so its button can be reached through a hole
        // alone. All buttons add to the same counter.
        box.SetSiblingIndex(0);
        box.Add<Button>().Clicked.Add(&box.Get<Button>(), [this] { ++clicks_; });
        auto& highlight = box.Add<TutorialHighlight>();
        highlight.tutorialFade = fade_;
        highlight.SetEnabled(false);
        return highlight;
    }

    Ref<TutorialFadeImage> fade_;
    int clicks_ = 0;
};

TEST_F(TutorialHoles, ATouchInAHolePassesToTheControlAndElsewhereIsSwallowed) {
    TutorialHighlight& lit = AddControl({100, 100, 200, 100});
    AddControl({600, 100, 200, 100});
    lit.SetEnabled(true);
    // Enabling twice must not register a second hole for the same control.
    lit.SetEnabled(true);
    EXPECT_EQ(fade_->HoleCount(), 1);
    RunFrames(2);

    Tap({200, 150});
    EXPECT_EQ(clicks_, 1);
    Tap({700, 150});
    EXPECT_EQ(clicks_, 1);
    // The buffer holds a hole's near corner in x and y and its far corner in z and w, as fractions
    // of the screen. Here w is 100 + 100 over 1080.
    EXPECT_FLOAT_EQ(fade_->HolesBuffer()[0].x, 100.f / 1920);
    EXPECT_FLOAT_EQ(fade_->HolesBuffer()[0].w, 200.f / 1080);
    EXPECT_FLOAT_EQ(fade_->Aspect(), 1920.f / 1080);

    lit.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(fade_->HolesLength(), 0);
    Tap({200, 150});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(TutorialHoles, OnlyFiveHolesAreCutAndMoreAreReported) {
    for (int i = 0; i < 7; ++i) AddControl({100.f + 200 * i, 100, 100, 100}).SetEnabled(true);
    RunFrames(1);
    // HoleCount counts all seven registered holes, while HolesLength stops at the size of the
    // buffer and the excess is logged as an error.
    EXPECT_EQ(fade_->HoleCount(), 7);
    EXPECT_EQ(fade_->HolesLength(), TutorialFadeImage::HolesSize);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(TutorialHoles, TheBufferIsRebuiltOnlyAfterAHoleMoves) {
    TutorialHighlight& lit = AddControl({100, 100, 200, 100});
    lit.SetEnabled(true);
    // The first frames build the buffer, so the count taken after them is the baseline: idle
    // frames must not raise it.
    RunFrames(2);
    const int rebuilds = fade_->Rebuilds();
    RunFrames(3);
    EXPECT_EQ(fade_->Rebuilds(), rebuilds);

    lit.Host().Get<Widget>().SetOffset({300, 100});
    RunFrames(2);
    EXPECT_GT(fade_->Rebuilds(), rebuilds);
    EXPECT_FLOAT_EQ(fade_->HolesBuffer()[0].x, 300.f / 1920);
}

TEST_F(TutorialHoles, AFadeImageOfNoSizeCutsNothing) {
    // With both anchors in the same corner the fade has no area to divide by, so the buffer stays
    // zero and the aspect falls back to 1.
    fade_->Host().Get<Widget>().AnchorMax = {};
    AddControl({100, 100, 200, 100}).SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(fade_->HolesBuffer()[0], Vec4{});
    EXPECT_FLOAT_EQ(fade_->Aspect(), 1);
}

TEST_F(TutorialHoles, TheHighlightsManagerLightsOneControlAndHearsItsNextClick) {
    auto& manager = Make<UIHighlightsManager>("Highlights");
    manager.fadeOutImage = fade_->Host();
    TutorialHighlight& stick = AddControl({100, 100, 200, 100});
    TutorialHighlight& aim = AddControl({600, 100, 200, 100});
    auto& clicks = aim.Host().Add<BtnTutorialHighlightEvent>();
    // Set as if a click had already been heard. Lighting the control has to clear it, so that the
    // next click counts as the first.
    clicks.firstClick = true;
    // Position in the list stands for the control's type, so aim has to be second, where btnAim
    // points.
    manager.tutorialHighlights = {stick, aim};

    manager.ActivateTutorialHighlights(true, ObjectHightLight_Type::btnAim);
    EXPECT_TRUE(fade_->Host().IsActive());
    EXPECT_TRUE(aim.IsEnabled());
    EXPECT_FALSE(stick.IsEnabled());
    EXPECT_FALSE(clicks.firstClick);

    manager.ResetStateAllTutorialHighlight();
    EXPECT_FALSE(fade_->Host().IsActive());
    EXPECT_FALSE(aim.IsEnabled());
}

TEST_F(TutorialHoles, AThingInTheWorldIsCutThroughTheMainCameraAndNothingWithoutOne) {
    auto& mesh = Asset::Create<Mesh>();
    MeshData square{.Indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        square.Vertices.push_back({Vec3::FromXY(corner)});
    mesh.SetData(square);
    auto& crate = Make<MeshRenderer>("Crate");
    crate.Mesh = mesh;
    crate.Host().SetPosition({0, 0, 10});
    auto& highlight = crate.Host().Add<TutorialHighlight>();
    // Switched off until the fade is assigned, then enabled again so that the hole is registered
    // with that fade.
    highlight.SetEnabled(false);
    highlight.tutorialFade = fade_;
    highlight.SetEnabled(true);
    RunFrames(1);
    // Without a main camera there is no projection, and the hole stays an empty rectangle instead
    // of failing.
    EXPECT_EQ(highlight.Hole()->GetWorldRect(), Rect{});

    Object& eye = Object::Create("Eye");
    // The camera is found by this tag. It stands at the origin and the crate 10 ahead of it, so
    // the hole must cover the middle of the screen.
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>();
    RunFrames(2);
    const Rect cut = highlight.Hole()->GetWorldRect();
    EXPECT_GT(cut.width, 10);
    EXPECT_TRUE(cut.Contains(Screen::Size() / 2));
    EXPECT_GT(fade_->HolesBuffer()[0].z, fade_->HolesBuffer()[0].x);
}

}  // namespace
