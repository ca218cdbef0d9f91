/*
 * Builds the player's display for the Game scene and links it to what drives it. Widgets go on the
 * canvas sheets, and references to them are stored in the player's stats, in managers and in
 * display components, which take over the updating; this code does its work at set-up and keeps no
 * state of its own. Shared clips, state machines and templates are asked for by name and filled in
 * by a lambda. The stamina bar linked here is read again by AddHudEffects, so the displays have to
 * be added before the effects.
 */
#include "sample/ui/hud.h"

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/factions/relation_manager.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/marks/screen/mark_lists.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/player/player.h"
#include "game/player/stat_displays/stat_bar.h"
#include "game/player/stat_displays/stat_text.h"
#include "game/ui/hud/current_relations_view.h"
#include "game/ui/hud/danger_indicator.h"
#include "game/ui/hud/in_game_log_manager.h"
#include "game/ui/hud/player_info_displays.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/effects.h"
#include "sample/kit/machine_builder.h"
#include "sample/people/factions.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

constexpr float kMargin = 36;
constexpr float kBadge = 104;
constexpr float kPadding = 16;
// 16 + 104 + 60 = 180 from the panel's left edge. The 60 holds the 36-wide icon that hangs to the
// left of each bar, from 136 to 172, clear of the badge that ends at 120.
constexpr float kBarsLeft = kPadding + kBadge + 60;

constexpr float kFeedLife = 3.2f;     ///< seconds
constexpr float kFeedSpacing = 0.9f;  ///< seconds in which a line drifts by its own height
/// Where a new line starts: low enough that in its life it drifts up to just under the mini-map, not beneath it.
constexpr float kFeedTop = 630;

StateMachine& BlinkMachine() {
    return SharedAsset<StateMachine>("UI/Animation/Blinker", [](StateMachine& machine) {
        auto& flash = SharedAsset<AnimationClip>("UI/Animation/Flash", [](AnimationClip& clip) {
            // Alpha jumps to 0.8 in 0.08 s and is back at 0 by 0.4 s, before the clip ends at 0.45
            // s, so the return to the dark state shows no cut.
            ClipBuilder(clip, 0.45f).Field("", "Color.a", {{0, 0}, {0.08f, 0.8f}, {0.4f, 0}});
        });
        MachineBuilder(machine)
            .Triggers({StatBar::BlinkKey})
            .State("Dark")
            .To("Flash", {On(StatBar::BlinkKey)}, 0)
            .State("Flash", flash)
            .Then("Dark", 1, 0);
    });
}

// The top is given as a distance downwards and negated, because y points up. The name is also the
// key of the bar's palette colour, so renaming a bar changes which palette entry it uses.
StatBar& AddStatBar(Object& parent, const std::string& name, Icon icon, Color color, float top, Vec2 size) {
    Object& root = AddBar(parent, name, Pinned(kTopLeft, {kBarsLeft, -top}, size), color).Host();
    AddIcon(root, Centred(kLeft, {-26, 0}, {36, 36}), icon, color);

    // The glow reaches 22 beyond the bar on each side and starts fully transparent. It goes to the
    // first sibling place so that it is drawn behind the bar's fill and icon, leaving its rim to
    // be seen when it flashes.
    Object& glow = AddImage(root, "Blink", Filling(-22), SpriteOf(Plate::Glow), color.WithAlpha(0)).Host();
    glow.SetSiblingIndex(0);
    glow.Add<Animator>().SetMachine(BlinkMachine());

    StatBar& bar = root.Add<StatBar>();
    bar.DoSetColor = true;
    bar.BarColor = PaletteColorOf(name, color);
    return bar;
}

void AddLevelBadge(Object& parent) {
    Object& badge = AddWidget(parent, "Level", Pinned(kTopLeft, {kPadding, -10}, {kBadge, kBadge}));
    AddText(badge, "Caption", Centred(kCentre, {0, 32}, {90, 26}), "LVL", {26, kExperience});
    AddCounter(AddLabel(badge, "Number", Centred(kCentre, {0, -14}, {90, 64}), "", {62}), PlayerInfoType::LvL);

    // Hangs just below the badge: the badge covers 10 to 114 from the panel's top, and this bar
    // 114 to 132.
    Slider& progress = AddBar(badge, "Experience", Pinned(kBottom, {0, -18}, {kBadge, 18}), kExperience);
    progress.Host().Add<PlayerExperienceDisplay>().SliderLink = progress;
}

void AddVitals(Object& parent) {
    constexpr float kBarLength = 300;
    // The 148 of height holds three rows beside the badge: health from 18 to 52, stamina from 65
    // to 91 and armour from 100 to 136.
    Object& panel =
        AddPanel(parent, "Vitals", Pinned(kTopLeft, {kMargin, -26}, {kBarsLeft + kBarLength + 20, 148}), kGlass);
    AddLevelBadge(panel);
    Player& player = *FindInScenes<Player>();
    // Storing the new bar in the stat is what connects the two; a bar that is built but not stored
    // here would stay as it was made.
    player.Health.StatDisplay = AddStatBar(panel, "Health", Icon::Heart, kHealth, 18, {kBarLength, 34});
    player.stats.stamina.StatDisplay = AddStatBar(panel, "Stamina", Icon::Bolt, kStamina, 65, {kBarLength, 26});
    // The armour shows its points as a number beside the shield.
    Label& armor = AddLabel(panel, "Armor", Pinned(kTopLeft, {kBarsLeft, -100}, {kBarLength, 36}), "",
                            {.Size = 30, .Tint = kArmor, .Alignment = kLeft});
    // The icon is a child of the number's object, so both are hidden and shown together.
    AddIcon(armor.Host(), Centred(kLeft, {-26, 0}, {36, 36}), Icon::Shield, kArmor);
    armor.Host().SetActive(false);  // until some is put on
    FindInScenes<BodyArmorManager>()->BodyArmor.StatDisplay = armor.Host().Add<StatText>();
}

void AddWantedStars(Object& parent) {
    Object& row = AddImage(parent, "Wanted", Pinned(kTop, {0, -44}, {310, 64}), SpriteOf(Plate::Pill), kGlass).Host();
    row.Add<RowLayout>().Spacing = 4;
    auto& view = row.Add<CurrentRelationsView>();
    view.m_RelationManager = FindInScenes<FactionsManager>()->m_RelationManager;
    view.m_NormalColor = PaletteColorOf("StarUnlit", kText.WithAlpha(0.2f));
    // Each star is given the same centred area; the row's layout spreads them out with a spacing
    // of 4.
    for (int star = 1; star <= kWantedStars; ++star) {
        // A star is earned on reaching its weight, and lit below its threshold.
        const float threshold = 0.001f - star * PlayerRelations::OneStarWeight;
        // The second star's threshold is two weights below zero, raised by 0.001. A relation of
        // exactly two weights below zero is therefore already under it, and rounding can't keep an
        // earned star dark.
        view.m_RelationViews.push_back(
            {AddIcon(row, Centred(kCentre, {}, {50, 50}), Icon::Star), threshold, PaletteColorOf("Accent", kAccent)});
    }
}

Object& FeedLine() {
    return SharedTemplate("UI/FeedLine", [](Object& line) {
        SetArea(line, Pinned(kTopLeft, {}, {760, 46}));
        Label& label = line.Add<Label>();
        label.FontSize = 36;
        label.Alignment = kLeft;
        label.Backing = kWell.Shaded(0.4f);  // some of the feed's colours are dark themselves
        auto& drift = SharedAsset<AnimationClip>("UI/Animation/FeedDrift", [](AnimationClip& clip) {
            // The line fades in over 0.15 s, holds until 2.4 s and is gone at 3.2 s. It moves by
            // its pivot, which falls from 1 to about -2.56, lifting the line by some 3.56 of its
            // own heights, or 164 units, while its position stays free for the manager to set.
            ClipBuilder(clip, kFeedLife)
                .Field("", "Fade", {{0, 0}, {0.15f, 1}, {kFeedLife - 0.8f, 1}, {kFeedLife, 0}})
                .Field("", "Pivot.y", {{0, 1}, {kFeedLife, 1 - kFeedLife / kFeedSpacing}});
            // This refers to the track added last, so the pivot has to stay the final field.
            // Without easing the speed is even, and lines started 0.9 s apart keep one height
            // between them and don't overlap.
            clip.Tracks.back().Eased = false;
        });
        Animate(line, drift, AnimatorClock::Frame);
    });
}

void AddFeed(Object& parent) {
    // The manager stays outside the HUD, whose hiding would end the routines that remove its lines.
    auto& feed = GameCanvas().Parent()->Add<InGameLogManager>();
    feed.TextSample = FeedLine().Get<Label>();
    feed.InGameLogPanel = AddWidget(parent, "Feed");
    // A widget without size that marks the starting point, 50 from the left edge and 630 down.
    feed.StartTextPosition =
        AddWidget(*feed.InGameLogPanel, "Start", Pinned(kTopLeft, {kMargin + 14, -kFeedTop}, {})).Get<Widget>();
    feed.StartedShowTime = kFeedSpacing;
    // The same length as the drift clip, so that a line's time runs out when it has faded away.
    feed.MessageLifeTime = kFeedLife;
}

void AddDangerIndicator() {
    auto& danger = GameCanvas().Parent()->Add<DangerIndicator>();
    // The vignette lies on the rearmost sheet, so the controls and displays are drawn over it.
    danger.Panel =
        AddImage(Sheet(HudSheet::Effects), "Danger", Filling(), SpriteOf(Plate::Vignette), kHealth.Shaded(0.85f))
            .Host();
    danger.Duration = 0.6f;
    danger.MinAlpha = 0.35f;
}

Object& MarkTemplate() {
    return SharedTemplate("UI/Mark", [](Object& root) {
        SetArea(root, Centred(kCentre, {}, {56, 56}));
        auto& view = root.Add<UIMarkViewBase>();
        view.m_Image = root.Add<Image>();
        view.m_CanvasGroup = root.Add<FadeGroup>();
    });
}

Object& ArrowTemplate() {
    return SharedTemplate("UI/SearchArrow", [](Object& root) {
        auto& view = root.Add<SearchArrowVehicleBase>();
        // Both links lead to one object: the emitter, and the object that it sits on.
        view.particle = effects::AddSmoke(root, 0.4f);
        view.arrow = view.particle->Host();
    });
}

void AddMarks() {
    auto& marks = GameCanvas().Parent()->Add<UIMarkManager>();
    marks.m_Camera = FindInScenes<Camera>();
    marks.m_MarkParent = AddWidget(Sheet(HudSheet::Effects), "Marks");
    marks.m_UIMarkSimplePrefab = MarkTemplate().Get<UIMarkViewBase>();
    // The kill mark's type is the key here and in the arrow list below; a new kind of mark that
    // needs an arrow too has to be entered in both.
    marks.m_MarksData = SharedAsset<MarkListBase>("UI/Marks", [](MarkListBase& list) {
        list.Add({.markType = kKillMarkType,
                  .icon = SpriteOf(Icon::Crosshair),
                  .color = kHealth,
                  .offset = {0, 2.4f},
                  .hideDistance = 3});
    });
    marks.m_ArrowParent = Object::Create("SearchArrows");
    marks.m_ArrowPrefab = ArrowTemplate().Get<SearchArrowVehicleBase>();
    marks.m_ArrowData = SharedAsset<ArrowListBase>("UI/Arrows", [](ArrowListBase& list) {
        list.Add({kKillMarkType, kHealth});
    });
}

}  // namespace

void AddCounter(Label& label, PlayerInfoType type) {
    // The display sits on the label's own object. Callers pass labels with empty text, which the
    // display is there to fill.
    auto& display = label.Host().Add<PlayerIntInfoDisplay>();
    display.InfoType = type;
    display.TextLink = label;
}

void AddPurse(Object& parent, std::string name, Icon icon, Color color, PlayerInfoType type, const Area& area) {
    Object& pill = AddImage(parent, std::move(name), area, SpriteOf(Plate::Pill), kGlass).Host();
    AddIcon(pill, Centred(kLeft, {34, 0}, {50, 50}), icon, color);
    // The left inset of 68 clears the icon, which covers 9 to 59.
    AddCounter(AddLabel(pill, "Amount", Inset(68, 0, 24, 0), "", {36, kText, kRight}), type);
}

void AddHudDisplays() {
    Object& displays = Sheet(HudSheet::Displays);
    AddVitals(displays);
    // Measured from the right edge, money covers 156 to 386 and gems 400 to 570, a gap of 14. The
    // first 156 stay free for the pause button.
    AddPurse(displays, "Money", Icon::Coin, kMoney, PlayerInfoType::Money, Pinned(kTopRight, {-156, -44}, {230, 64}));
    AddPurse(displays, "Gems", Icon::Gem, kGems, PlayerInfoType::Gems, Pinned(kTopRight, {-400, -44}, {170, 64}));
    AddWantedStars(displays);
    AddFeed(displays);
    AddDangerIndicator();
    AddMarks();
}

}  // namespace sample::ui
