// How the HUD and the menus' pages sit on the screen, in both languages: letters big enough to read, and nothing
// that one widget shows covered by another.

#include "engine/base/error.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/shop/ui_weapon_helper.h"
#include "game/localization/localization_manager.h"
#include "game/player/combos/combo_manager.h"
#include "game/ui/rewards/choose_weapon_panel.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// The smallest letters that read without effort, in canvas units: a reference screen's pixels.
constexpr float kReadable = 18;

// Gathers the measurements that the tests below compare. Widget and letter rectangles are in the
// screen's own pixels, while letter sizes are checked in canvas units against kReadable, so the
// two kinds of number must not be mixed without the canvas' scale factor.
class Layout : public CityPlay {
protected:
    void StartIn(LanguageType language) {
        // The language goes in as a stored profile value, not through the manager. The lambda
        // holds the parameter by reference, so it may run only while Start is still on the stack.
        Start({.Arrange = [&] { BaseProfile::StoreValue(language, LocalizationManager::CurrentLanguageKey); }});
    }

    static Rect RectOf(std::string_view path) { return FindObject(path)->Get<Widget>().ScreenRect(); }

    /// Where a label's letters are, within its widget.
    static Rect TextRectOf(const Label& label) {
        const Rect area = label.Host().Get<Widget>().ScreenRect();
        const Vec2 size = label.TextSize() * Canvas::ScaleFactor();
        const Vec2 room = area.Size() - size;
        // Room is the space the letters leave free, and the alignment says which share of it lies
        // before them. A widget 200 wide at x = 100 with letters 80 wide leaves 120; an alignment
        // of 0.5 puts the letters at 100 + 60 = 160. Letters larger than the widget make the room
        // negative and stick out of it, which the rectangle then shows.
        return {area.x + room.x * label.Alignment.x, area.y + room.y * label.Alignment.y, size.x, size.y};
    }

    /// The texts shown under that object whose letters shrink below what reads well, with their sizes.
    static std::vector<std::string> SmallTextsUnder(std::string_view path) {
        const Ref<Object> page = FindObject(path);
        std::vector<std::string> small;
        for (const Ref<Label>& label : FindAllInScenes<Label>()) {
            if (!label->Host().IsUnder(*page) || label->Text.empty()) continue;
            // A size of exactly 18 still passes. The path, the text and the size go into the
            // result, so that a failed IsEmpty names each label at fault.
            if (const float size = label->ShownFontSize(); size < kReadable) {
                small.push_back(fmt::format("{} \"{}\" at {:.1f}", label->Host().Path(), label->Text, size));
            }
        }
        return small;
    }

    // The comparisons are strict, so rectangles that only share an edge do not overlap: with one
    // from 0 to 10 and the other from 10 to 20, 10 < 10 is false.
    static bool Overlap(Rect a, Rect b) { return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top(); }
};

TEST_F(Layout, TheMenusLettersStayReadableInBothLanguages) {
    struct Page {
        const char* name;
        std::vector<const char*> taps;
    };
    const Page pages[] = {
        {"PausePage", {"MenuButtons/Pause"}},
        {"SettingsPage", {"MenuButtons/Pause", "PausePage/Settings"}},
        {"ShopPage", {"MenuButtons/Pause", "PausePage/Shop"}},
        {"ProgressPage", {"MenuButtons/Pause", "PausePage/Progress"}},
    };
    for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
        StartIn(language);
        for (const Page& page : pages) {
            for (const char* tap : page.taps) Tap(tap);
            Wait(0.5f);
            EXPECT_THAT(SmallTextsUnder(page.name), testing::IsEmpty()) << EnumName(language);
            // One Escape for each tap leads back to the HUD: one for the pause page, two for a
            // page opened from it. Otherwise the next page's first tap would not find the pause
            // button in front.
            for (std::size_t back = 0; back < page.taps.size(); ++back) Press(Key::Escape, 0.2f);
            Wait(0.3f);
        }
    }
}

TEST_F(Layout, NothingThatAWidgetShowsLiesUnderAnotherOrOffTheScreen) {
    // The rectangles are functions because the lists are built before any Start. The check calls
    // them later, when the game runs in the language at hand and the page is open.
    struct Pair {
        const char* what;
        std::function<Rect()> one;
        std::function<Rect()> other;  ///< empty: the screen, which the first must lie inside
    };
    // Measures the letters of the label inside the button, not the button itself. A badge may sit
    // on its button as long as it keeps clear of the words.
    const auto textOf = [](const char* path) {
        return [path] { return TextRectOf(*FindObject(path)->FindInChildren<Label>()); };
    };
    const auto rect = [](const char* path) { return [path] { return RectOf(path); }; };
    const Pair onTheHud[] = {
        {"the combo meter and the task bar", rect("ComboPanel"), rect("MenuButtons/TopBar")},
    };
    const Pair onThePause[] = {
        {"the upgrade points and UPGRADES", rect("PausePage/Upgrades/Badge"), textOf("PausePage/Upgrades")},
        {"the quests under way and QUESTS", rect("PausePage/Quests/Badge"), textOf("PausePage/Quests")},
        {"the achievements and PROGRESS", rect("PausePage/Progress/Badge"), textOf("PausePage/Progress")},
        {"the achievements badge", rect("PausePage/Progress/Badge"), {}},
    };
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto check = [&](std::span<const Pair> pairs, LanguageType language) {
        for (const Pair& pair : pairs) {
            const Rect one = pair.one();
            if (pair.other) {
                EXPECT_FALSE(Overlap(one, pair.other())) << pair.what << " in " << EnumName(language);
            } else {
                // The bounds are inclusive here: a badge flush with the screen's edge is still
                // wholly visible.
                EXPECT_TRUE(one.x >= screen.x && one.Right() <= screen.Right() && one.y >= screen.y &&
                            one.Top() <= screen.Top())
                    << pair.what << " in " << EnumName(language) << " is on the screen";
            }
        }
    };
    for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
        StartIn(language);
        // The meter shows while a combo lasts.
        Object& meter = *The<ComboManager>().ComboPanel;
        meter.SetActive(true);
        Wait(0.1f);
        check(onTheHud, language);
        // The meter was switched on by hand, so it is switched off again before the pause page is
        // opened and measured.
        meter.SetActive(false);
        Tap("MenuButtons/Pause");
        Wait(0.5f);
        check(onThePause, language);
    }
}

TEST_F(Layout, ATapBesideTheProgressCardPressesNothingBehindIt) {
    Start();
    Tap("MenuButtons/Pause");
    // The spot is taken while the pause page is in front, and used after the progress page has
    // opened over it.
    const Vec2 shop = CentreOf("PausePage/Shop");
    Tap("PausePage/Progress");
    // Guards the premise: if the card covered this spot, the touch would land on the card and say
    // nothing about the button behind.
    ASSERT_FALSE(RectOf("ProgressPage/Card").Contains(shop)) << "the shop's button lies beside the card";
    Touch(0, shop);
    Wait(0.05f);
    Lift(0);
    Wait(0.3f);
    EXPECT_FALSE(IsShown("ShopPage/Card"));
    // The touch must not close the progress page either.
    EXPECT_TRUE(IsShown("ProgressPage/Card"));
}

TEST_F(Layout, TheTutorialsHintAndSkipLeaveTheWeaponsPanelClear) {
    Start({.Tutorial = true});
    ASSERT_TRUE(WaitUntil([] { return IsShown("Tutorial/SkipTutorial"); }, 5));
    // A step of the tutorial opens the panel under its hint and its button.
    FindInScenes<ChooseWeaponPanel>(Search::IncludeInactive)->Host().SetActive(true);
    Wait(0.3f);
    const Rect skip = RectOf("Tutorial/SkipTutorial");
    for (int slot = 0; slot < 10; ++slot) {
        const std::string button = "Weapons/Card/" + UIWeaponHelper::ButtonName(slot);
        EXPECT_FALSE(Overlap(skip, RectOf(button))) << "SKIP and " << button;
    }
    // Only the title's letters count here, not its whole widget, while the hint is taken with its
    // full rectangle.
    EXPECT_FALSE(Overlap(RectOf("Tutorial/Text"), TextRectOf(FindObject("Weapons/Card/Title")->Get<Label>())))
        << "the hint and the panel's title";
}

}  // namespace
}  // namespace test
