/*
 * Builds the upgrade card and fills in the fields of its UpgradeManager. One table of tabs drives
 * the content: it yields a group of stats for each tab and a single list with the icon and name of
 * each stat. Tab buttons, stat rows and the details page are made as shared templates, and the
 * manager is given these along with the empty holders meant for them. The player must already be
 * in a scene, because the card takes its upgrade values from there.
 */
#include "sample/ui/upgrade_page.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "game/kit/tab_view_controller.h"
#include "game/player/player.h"
#include "game/ui/hud/player_info_displays.h"
#include "game/ui/menus/upgrade_manager.h"
#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

struct StatLook {
    StatsList stat;
    Icon icon;
    const char* name;
};

struct Tab {
    const char* name;
    Icon icon;
    std::vector<StatLook> stats;
};

// The order here is the order of the groups handed to the manager, and within a tab the order in
// which stats join the group. The tab names become asset paths, so they must differ.
const Tab kTabs[] = {
    {"Body",
     Icon::Heart,
     {{StatsList::Health, Icon::Heart, "Health"},
      {StatsList::HealthRegeneration, Icon::Plus, "Recovery"},
      {StatsList::Stamina, Icon::Bolt, "Stamina"}}},
    {"Attack",
     Icon::Fist,
     {{StatsList::MeleeWeaponDamage, Icon::Fist, "Melee damage"},
      {StatsList::MeleeWeaponAttackSpeed, Icon::Bat, "Melee speed"},
      {StatsList::ScatterBullets, Icon::Crosshair, "Accuracy"},
      {StatsList::ExplosionDamageMult, Icon::Rocket, "Explosives"}}},
    {"Defence",
     Icon::Shield,
     {{StatsList::BulletsDefence, Icon::Bullet, "Bullet defence"},
      {StatsList::ExplosionsDefence, Icon::Blast, "Blast defence"},
      {StatsList::EnergyDefence, Icon::Flame, "Energy defence"}}},
    {"Travel",
     Icon::Car,
     {{StatsList::DrivingMaxSpeed, Icon::Speed, "Top speed"},
      {StatsList::CarAcceleration, Icon::Pedal, "Acceleration"},
      {StatsList::SuperFlySpeedMult, Icon::Fly, "Flight speed"},
      {StatsList::SuperFlySprintStaminaCost, Icon::Bolt, "Flight endurance"}}},
};

// The bar is divided into this many equal parts.
constexpr int kSteps = 5;
// Lies to the right of the stats, which end at 56 + 474 = 530, and is as high as they are: 820 -
// 290 - 56 = 474.
constexpr Area kDetails = Inset(560, 56, 56, 290);

UpgradeGroup& GroupOf(const Tab& tab) {
    return SharedAsset<UpgradeGroup>(std::string("UI/Upgrades/") + tab.name, [&](UpgradeGroup& group) {
        group.m_Icon = SpriteOf(tab.icon);
        for (const StatLook& look : tab.stats) group.Add(look.stat);
    });
}

// Gathers the stats of all the tabs into one list, so a stat added to the table above gets its
// icon and name without further work.
StatIconList& StatIcons() {
    return SharedAsset<StatIconList>("UI/Upgrades/StatIcons", [](StatIconList& list) {
        for (const Tab& tab : kTabs) {
            for (const auto& [stat, icon, name] : tab.stats) list.Add({SpriteOf(icon), stat, name});
        }
    });
}

// Puts the image on the given object itself and not on a child, so a template's root is its own
// background.
Image& MakePlate(Object& root, const Area& area, Color color) {
    SetArea(root, area);
    Image& plate = root.Add<Image>();
    plate.Sprite = SpriteOf(Plate::Rounded);
    plate.Color = color;
    return plate;
}

Object& TabTemplate() {
    return SharedTemplate("UI/Upgrades/Tab", [](Object& root) {
        auto& tab = root.Add<StatGroupButton>();
        tab.m_Background = MakePlate(root, Centred(kCentre, {}, {310, 96}), kWell);
        tab.m_Icon = AddIcon(root, Centred(kCentre, {}, {64, 64}), Icon::Star, kDimText);
        tab.m_Button = MakeButton(root);
    });
}

Object& RowTemplate() {
    return SharedTemplate("UI/Upgrades/Row", [](Object& root) {
        auto& row = root.Add<StatItemView>();
        row.activableImage = root.Add<ActivableImageComponent>();
        ActivableImage& look = row.activableImage->activableImage;
        // The size can stay at zero, as the grid that holds the rows sets the size of its cells.
        look.image = MakePlate(root, Centred(kCentre, {}, {}), kRaised);
        look.transitor.transition = ImageTransition::ColorTint;
        // The first colour of the pair is for the selected row, the second for the others.
        look.transitor.colorTintData = {PaletteColorOf("Selected", kArmor), PaletteColorOf("Raised", kRaised)};
        row.m_Icon = AddIcon(root, Filling(52), Icon::Star);
        row.m_RaiseButton = MakeButton(root);
    });
}

Object& DetailsTemplate() {
    return SharedTemplate("UI/Upgrades/Details", [](Object& root) {
        constexpr float kBarWidth = 600;
        MakePlate(root, Filling(), kWell);
        auto& page = root.Add<PageStatItemView>();
        page.m_Icon = AddIcon(root, Pinned(kTop, {0, -30}, {130, 130}), Icon::Star, kAccent);
        page.m_NameLabel = AddLabel(root, "Name", Pinned(kTop, {0, -170}, {700, 64}), "", {48});

        page.m_ProgressBar = AddBar(root, "Progress", Pinned(kTop, {0, -256}, {kBarWidth, 36}), kMoney);
        // The panel behind is kWell, so the track takes a lighter colour to stand out from it.
        page.m_ProgressBar->Host().FindChild("Track")->Get<Image>().Color = kRaised;
        // Marks only the borders between steps: with five steps on 600 units the notches stand at
        // 120, 240, 360 and 480, and none at either end.
        for (int step = 1; step < kSteps; ++step) {
            AddImage(page.m_ProgressBar->Host(), "Notch", Centred(kLeft, {kBarWidth * step / kSteps, 0}, {6, 38}),
                     nullptr, kWell);
        }

        const Area button = Pinned(kBottom, {0, 36}, {420, 100});
        // Added before the button so that it lies behind it. Both are centred 86 units above the
        // bottom edge: -4 + 180 / 2 and 36 + 100 / 2.
        page.m_PlusBackground = AddImage(root, "Glow", Pinned(kBottom, {0, -4}, {500, 180}), SpriteOf(Plate::Glow),
                                         kAccent.WithAlpha(0.35f));
        page.m_RaiseButton = AddButton(root, "Raise", button, Icon::Plus, "UPGRADE", kAccent);
        // The template is left switched off, so that a details page does not show from the start.
        root.SetActive(false);
    });
}

TabViewController& AddTabStrip(Object& card) {
    // Just wide enough for four tabs of 310 units with three gaps of 16: 1240 + 48 = 1288. Another
    // tab, or a wider one, needs a new width here.
    Object& strip = AddWidget(card, "Tabs", Pinned(kTop, {0, -164}, {1288, 96}));
    strip.Add<RowLayout>().Spacing = 16;
    auto& tabs = strip.Add<TabViewController>();
    tabs.m_AutoControlTabs = false;
    tabs.m_AnimationDurationScale = 14;
    tabs.transitorTab.transition = tabs.transitorIcon.transition = ImageTransition::ColorTint;
    tabs.transitorTab.colorTintData = {PaletteColorOf("Accent", kAccent), PaletteColorOf("Well", kWell)};
    // The icon's pair runs in step with the tab's: dark ink on the accent plate, dim text on the
    // well.
    tabs.transitorIcon.colorTintData = {PaletteColorOf("Ink", kInk), PaletteColorOf("DimText", kDimText)};
    return tabs;
}

void AddPointsCounter(Object& card) {
    // The number's plate takes up the space from 56 to 160 units off the right edge, so the
    // caption ends 20 units before it.
    AddText(card, "PointsCaption", Pinned(kTopRight, {-180, -38}, {400, 72}), "Upgrade points", {34, kDimText, kRight});
    auto& points = AddWidget(card, "Points", Pinned(kTopRight, {-56, -38}, {104, 72})).Add<PlayerIntInfoDisplay>();
    points.InfoType = PlayerInfoType::UpgradePoints;
    points.TextLink =
        AddLabel(AddPanel(points.Host(), "Plate", Filling(), kWell), "Number", Filling(8), "", {46, kAccent});
}

}  // namespace

void AddUpgradeCard(Object& page) {
    Object& card = AddCard(page, {1400, 820}, "UPGRADES", Icon::Upgrade);
    AddPointsCounter(card);

    auto& screen = card.Add<UpgradeManager>();
    screen.m_ColorCanRaise = kAccent;
    screen.m_ColorCanNotRaise = kDimText;
    for (const Tab& tab : kTabs) screen.m_StatGroups.push_back(GroupOf(tab));
    screen.m_StatDefenition = StatIcons();
    // Needs a Player in one of the scenes by now, as the result is used at once.
    screen.m_StatList = FindInScenes<Player>()->stats.upgradeValues;
    // The sound source is sought among the card's parents, inactive ones included, because the
    // page may be switched off while it is being built.
    screen.uiAudioSource = card.FindInParents<SoundSource>(Search::IncludeInactive);

    screen.m_TabController = AddTabStrip(card);
    screen.m_TabButtonHolder = screen.m_TabController->Host();
    screen.m_StatGroupButtonObject = TabTemplate().Get<StatGroupButton>();

    // Holds two cells of 229 and one gap of 16 each way, 474 in all. That is room for four stats,
    // the most that a tab has; a fifth would start a third row outside the holder.
    screen.m_ContentHolder = AddWidget(card, "Stats", Pinned(kBottomLeft, {56, 56}, {474, 474}));
    auto& grid = screen.m_ContentHolder->Add<GridLayout>();
    grid.Columns = 2;
    grid.CellSize = {229, 229};
    grid.Spacing = 16;
    grid.Alignment = kTopLeft;
    screen.m_StatItemViewObject = RowTemplate().Get<StatItemView>();

    // Fills the same area as the details pages and is added before them, so a page that is shown
    // covers the hint with its own plate.
    AddText(AddPanel(card, "Hint", kDetails, kWell), "Text", Filling(60),
            "Choose a skill on the left.\nEvery level brings one point.", {.Size = 36, .Tint = kDimText, .Wrap = true});
    screen.m_PageInfo = AddWidget(card, "Pages", kDetails);
    screen.m_PageContainer = DetailsTemplate().Get<PageStatItemView>();
}

}  // namespace sample::ui
