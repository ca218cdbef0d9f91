/*
 * Checks small interface parts one by one: image transitions, tabs, colour packs, the sound
 * toggle, the world stat bar and the slot styler. Each test builds its part in code, sets its
 * public fields as a scene would, and reads the result from the image, label or slider it drives.
 * Tests that depend on components having started, or on easing, run frames before they look.
 */
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_label.h"
#include "game/kit/get_reference.h"
#include "game/kit/graphics_colorizer.h"
#include "game/kit/tab_view_controller.h"
#include "game/player/stat_displays/world_stat_bar.h"
#include "game/ui/menus/sound_controls.h"
#include "tests/support/ui_test.h"

namespace game {
namespace {

class WidgetKit : public test::UiTest {
protected:
    static PaletteColor& Swatch(Color color) {
        auto& swatch = Asset::Create<PaletteColor>();
        swatch.color = color;
        return swatch;
    }

    // The base class is built before this initializer runs, so canvas_ already exists here.
    engine::Image& image_ = AddBox(*canvas_, {}).Get<engine::Image>();
};

TEST_F(WidgetKit, AMergedTransitorAppliesThePartsOfBoth) {
    // A real sprite is set first, so that a transition which touched the sprite without being
    // asked would be noticed.
    const Ref<engine::Sprite> original = image_.Sprite = Asset::Create<engine::Sprite>();
    ActivableImage look{image_};
    look.transitor.transition = ImageTransition::ColorTint;
    // The first swatch is the colour of the active state, the second that of the inactive one.
    look.transitor.colorTintData = {Swatch(Color::Red()), Swatch(Color::Blue())};
    ImageTransitor growth;
    growth.transition = ImageTransition::Scale;
    growth.scaleData.activeScale = {2, 2, 2};
    look.AddTransitor(growth);

    look.SetState(true);
    EXPECT_EQ(image_.Color, Color::Red());
    EXPECT_EQ(image_.Sprite, original);
    EXPECT_EQ(image_.Host().LocalScale().x, 2);
    EXPECT_TRUE(look.CheckState(true));
    EXPECT_FALSE(look.CheckState(false));
}

// With the time scale at 0 only real time can move the tint. While the blocker is active the image
// stays at the inactive blue for a full second; once it is off, the tint eases to within 0.02 of
// red.
TEST_F(WidgetKit, TabsEaseOnRealTimeUnlessBlocked) {
    Time::SetScale(0);
    auto& tabs = Make<TabViewController>();
    tabs.transitorTab.transition = ImageTransition::ColorTint;
    tabs.transitorTab.colorTintData = {Swatch(Color::Red()), Swatch(Color::Blue())};
    tabs.AddTabObserver({image_, image_.Host(), canvas_});
    tabs.m_AnimationBlocker = Object::Create();
    tabs.DeselectAll();
    RunSeconds(1);
    EXPECT_EQ(image_.Color, Color::Blue());

    tabs.m_AnimationBlocker->SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(image_.Color.r, 1, 0.02f);
}

// Text is named by both packs and the pack's own red wins over the ancestor's blue. The first
// graphic has no image: it logs one error and the second is still coloured.
TEST_F(WidgetKit, APackInheritsWhatItDoesNotName) {
    auto& pack = Asset::Create<ColorsPack>();
    pack.colors = {{{CUIElementType::Text}, Swatch(Color::Red())}};
    pack.ancestor = Asset::Create<ColorsPack>();
    pack.ancestor->colors = {{{CUIElementType::Text}, Swatch(Color::Blue())},
                             {{CUIElementType::Icon}, Swatch(Color::Green())}};
    auto& colorizer = Make<GraphicsColorizer>();
    colorizer.graphic = {{{CUIElementType::Icon}}, {{CUIElementType::Text}, image_}};

    colorizer.SetColors(pack);
    EXPECT_EQ(image_.Color, Color::Red());
    EXPECT_THAT(Errors(), testing::ElementsAre("Graphic is empty."));

    // The two packs now inherit from each other, and collecting the colours must throw instead of
    // following the loop forever.
    pack.ancestor->ancestor = pack;
    EXPECT_THROW(pack.Colors(), engine::Error);
}

TEST_F(WidgetKit, ASoundToggleMutesRestoresAndFollows) {
    SoundManager& sounds = *SoundManager::Instance();
    auto& toggle = Make<engine::Toggle>();
    auto& mute = toggle.Host().Add<SoundButtonToggle>();
    mute.ValueSlider = Make<engine::Slider>();
    toggle.Changed.Connect(mute, &SoundButtonToggle::ToggleAction);
    RunFrames();

    for (const auto& [on, volume] : {std::pair{false, 0.f}, {true, 0.5f}, {false, 0.f}}) {
        toggle.SetOn(on);
        EXPECT_EQ(sounds.GetSoundValue(), volume);
        EXPECT_EQ(mute.ValueSlider->Value(), volume);
    }
    sounds.SetSoundValue(0.1f);
    // The toggle switches on because the volume is no longer 0. The slider still holds the 0 of
    // the last mute, which shows that this switch did not run the toggle's own action.
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(mute.ValueSlider->Value(), 0) << "following the volume must not write it back";
}

TEST_F(WidgetKit, AWorldBarShowsOnlyBetweenEmptyAndFull) {
    auto& bar = Make<WorldStatBar>();
    bar.SpriteFrontTrf = bar.Host().CreateChild("Front");
    const auto& label = bar.Host().CreateChild("Text").Add<engine::WorldLabel>();
    bar.Setup(500, 900);
    EXPECT_FALSE(label.IsLive());
    // The maximum is 500, so 228 fills 0.456 of the bar and the label shows 46 of 100. Setup's 900
    // exceeds the maximum and counts as full, which hides the label.
    bar.SetCurrent(228);
    EXPECT_TRUE(label.IsLive());
    EXPECT_EQ(label.Text, "46/100");
    EXPECT_FLOAT_EQ(bar.SpriteFrontTrf->LocalScale().x, 0.456f);
    bar.SetCurrent(-5);
    EXPECT_FALSE(label.IsLive());
    bar.SetCurrent(900);
    EXPECT_FLOAT_EQ(bar.SpriteFrontTrf->LocalScale().x, 1) << "refilled while hidden, as a pooled body is";
}

TEST_F(WidgetKit, TheSlotStylerTakesEachIconOnceHoweverOftenItIsAsked) {
    auto& styler = Make<GetReference>();
    Object& icon = AddBox(styler.Host(), {});
    icon.SetName("Icon");
    icon.Add<ActivableImageComponent>().activableImage.image = icon.Get<engine::Image>();
    const Ref<engine::Sprite> pistol = Asset::Create<engine::Sprite>();
    styler.listWeaponSprite = {pistol};
    styler.color = Swatch(Color::White());
    styler.MainIcon();
    styler.MainIcon();
    // The second call must not add the same icon to the list again.
    EXPECT_EQ(styler.listIcon.size(), 1u);
    EXPECT_EQ(icon.Get<engine::Image>().Sprite, pistol);
}

}  // namespace
}  // namespace game
