/*
 * Builds the two gambling games as pages on the game's canvas, with the ways into them and some
 * advertising of the house's own. AddGamePage lays out what both pages share and returns
 * references that AddSlotsPage and AddPokerPage use to add their reels or cards and their prizes.
 * AddMiniGames then joins the finished managers to the carousel, the HUD buttons and the zones in
 * the street. Slots come first and poker second in all of these lists, and the index ties them
 * together. AddPromotion stands apart and needs nothing from the games.
 */
#include "sample/minigames/minigames.h"

#include <fmt/format.h>

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/minigames/gamble/gamble_widgets.h"
#include "game/minigames/gamble/minigame_entry.h"
#include "game/minigames/poker/video_poker.h"
#include "game/minigames/promotion/cross_promotion.h"
#include "game/minigames/promotion/house_ads.h"
#include "game/minigames/slots/slot_machine.h"
#include "game/ui/views/snap_scrolling.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/minigames/marquee.h"
#include "sample/minigames/minigame_looks.h"
#include "sample/sounds/sounds.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

/// East of the walking line, across from the shops.
constexpr Vec3 kZones[] = {{23, places::kPavement, -228}, {23, places::kPavement, -234}};
// The zones' centres are 6 metres apart and each box is 2.2 wide, so the two triggers can't
// overlap.
constexpr Vec3 kZoneSize{2.2f, 2, 2.2f};

// The place of a bet in this list is also the place of its prize in a pay row. A fourth bet would
// need a fourth number in each row of kSlotPayouts and more room than the three prize widths in
// PayRowTemplate.
const std::vector<int> kBets = {10, 50, 100};
constexpr float kCell = 220;  ///< a reel's window, and the gap between its symbols on the strip
// Given both to the single reels and to the machine that waits for them, so that the two agree on
// when a spin ends.
constexpr int kReelTime = 3;  ///< seconds
constexpr float kCoinsDelay = 0.4f;
constexpr Vec2 kPayRow{760, 58};
constexpr float kPrizeWidth = 130;
constexpr Vec2 kCardSize{176, 256};
constexpr float kCardGap = 16;

constexpr Color kWinGlow = Color::Hex(0xFFC53D, 0.85f);
constexpr Color kRowRest = Color::Hex(0x10162A, 0.6f);
constexpr Color kBetLight = Color::Hex(0xFFC53D, 0.45f);

/// A row of prizes, one per bet.
struct Payout {
    std::vector<SlotSymbol> symbols;
    // In the order of kBets. Three sevens pay 500, 2500 and 5000 for bets of 10, 50 and 100, which
    // is 50 times the bet each time.
    std::vector<int> prizes;
};

/// Fewer distinct symbols first, since the first row that matches wins.
const Payout kSlotPayouts[] = {
    {{SlotSymbol::Seven, SlotSymbol::Seven, SlotSymbol::Seven}, {500, 2500, 5000}},
    {{SlotSymbol::Diamond, SlotSymbol::Diamond, SlotSymbol::Diamond}, {250, 1250, 2500}},
    {{SlotSymbol::Cherry, SlotSymbol::Cherry, SlotSymbol::Cherry}, {100, 500, 1000}},
    {{SlotSymbol::Seven, SlotSymbol::Seven}, {30, 150, 300}},
    {{SlotSymbol::Cherry, SlotSymbol::Cherry}, {20, 100, 200}},
};

/// Prizes of the poker hands, best first, at each bet.
constexpr int kPokerMultiples[] = {250, 50, 25, 9, 6, 4, 3, 2, 1};

// Takes ranks from 2 to 14, with the ace high: 10 reads numbers[8], 11 gives "J" and 14 gives "A".
// Any other rank would index outside the arrays. Both arrays are static, so the returned pointer
// stays valid after the call.
const char* RankText(int rank) {
    static constexpr const char* kFaces[] = {"J", "Q", "K", "A"};
    static const std::string numbers[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return rank > 10 ? kFaces[rank - 11] : numbers[rank - 2].c_str();
}

Object& PayRowTemplate() {
    return SharedTemplate("UI/Minigames/PayRow", [](Object& row) {
        SetArea(row, Pinned(kTopLeft, {}, kPayRow));
        Image& back = row.Add<Image>();
        back.Sprite = SpriteOf(Plate::Rounded);
        back.Color = kRowRest;
        auto& flash = row.Add<CombinationHighlighter>();
        // The highlighter drives the row's own background, so its off colour has to equal the
        // colour the row starts with, or a row would look different once it has flashed.
        flash.image = back;
        flash.onColor = kWinGlow;
        flash.offColor = kRowRest;
        flash.colorAnimation = engine::Gradient::Between(kWinGlow, kRowRest);
        // The parts fit the row's 760 units: 12 of margin, 330 for the combination, 3 * 130 = 390
        // for the prizes and 6 of margin make 738.
        Object& combination = AddWidget(row, "CombinationContainer", Pinned(kLeft, {12, 0}, {330, kPayRow.y}));
        combination.Add<RowLayout>().Spacing = 4;
        Object& prizes = AddWidget(row, "PrizeContainer", Pinned(kRight, {-6, 0}, {3 * kPrizeWidth, kPayRow.y}));
        prizes.Add<RowLayout>();
    });
}

Object& PrizeTemplate() {
    return SharedTemplate("UI/Minigames/Prize", [](Object& cell) {
        SetArea(cell, Pinned(kLeft, {}, {kPrizeWidth, kPayRow.y}));
        // Starts clear, like the highlighter's off colour, and is added before the label so that
        // the number stays on top of the light.
        Image& light = AddImage(cell, "Highlight", Filling(4), SpriteOf(Plate::Rounded), Color::Clear());
        auto& highlighter = light.Host().Add<BetHighlighter>();
        highlighter.image = light;
        highlighter.onColor = kBetLight;
        highlighter.offColor = Color::Clear();
        AddLabel(cell, "Value", Filling(), "", {30, kText});
    });
}

Object& SymbolCellTemplate() {
    return SharedTemplate("UI/Minigames/SymbolCell", [](Object& cell) {
        // Three cells of 50 with two gaps of 4 take 158 units, well within the 330 of the
        // combination's container.
        SetArea(cell, Pinned(kLeft, {}, {50, 50}));
        cell.Add<Image>().KeepAspect = true;
    });
}

Object& NameCellTemplate() {
    return SharedTemplate("UI/Minigames/NameCell", [](Object& cell) {
        // As wide as the whole combination container, since a poker row shows one name where a
        // slots row shows several symbols.
        SetArea(cell, Pinned(kLeft, {}, {330, kPayRow.y}));
        AddLabel(cell, "Name", Filling(), "", {28, kText, kLeft});
    });
}

/// A game's page with its manager and pay table, which start switched off with it.
template <class Manager, class Table>
struct GamePage {
    // These are references to objects of the scene, so the struct can be returned by value. The
    // callers unpack it with a structured binding, which goes by position: reordering the fields
    // would silently swap the names there.
    Object& page;
    Manager& manager;
    Table& payTable;
    BetManager& bets;
};

/// The parts that both games' pages share: the wallet, the bets, the four buttons, the pay table and the banner of
/// a round's end.
template <class Manager, class Table>
GamePage<Manager, Table> AddGamePage(const std::string& name, const std::string& title, const std::string& playText) {
    Object& page = AddPage(GameCanvas(), name, kWell).Host();
    auto& manager = page.Add<Manager>();
    auto& payTable = page.Add<Table>();
    // Has to exist before the result banner below, which fetches it with Get to play the win and
    // lose clips.
    page.Add<SoundSource>();
    AddText(page, "Title", Pinned(kTop, {0, -40}, {900, 80}), title, {56, kAccent});
    Object& wallet = AddPanel(page, "Wallet", Pinned(kTopRight, {-40, -44}, {320, 90}), kWell);
    AddIcon(wallet, Pinned(kLeft, {18, 0}, {54, 54}), Icon::Coin, kMoney);
    wallet.Add<CurrentGambleMoney>().text = AddLabel(wallet, "Money", Inset(84, 0, 18, 0), "", {40, kMoney, kRight});

    auto& bets = page.Add<BetManager>();
    bets.bets = kBets;
    payTable.betManager = bets;

    // The four buttons along the bottom.
    const auto addButton = [&](const std::string& buttonName, float x, std::optional<Icon> icon, std::string text,
                               GambleButtonType kind, Color color) -> Button& {
        // The rule on each button knows the button, its kind and the page's bet manager, so all
        // four are governed by the same bets.
        Button& button =
            AddButton(page, buttonName, Pinned(kBottom, {x, 50}, {300, 110}), icon, std::move(text), color);
        auto& rule = button.Host().Add<InteractableGambleButton>();
        rule.button = button;
        rule.gambleButtonType = kind;
        rule.betManager = bets;
        return button;
    };
    // The buttons are 300 wide and 350 apart, so 50 units stay free between them. This one is
    // created without text, because its label is made separately and handed to the rule, which can
    // then write to it.
    Button& step = addButton("BetStep", -525, std::nullopt, "", GambleButtonType::BetStep, kRaised);
    step.Host().Get<InteractableGambleButton>().text = AddLabel(step.Host(), "Label", Inset(24, 0, 24, 0), "", {40});
    auto& stepper = step.Host().Add<BetButton>();
    stepper.betManager = bets;
    step.Clicked.Connect(stepper, &BetButton::OnClick, false);
    Button& max = addButton("BetMax", -175, Icon::Up, "MAX BET", GambleButtonType::BetMax, kRaised);
    // Both bet buttons call the one stepper that sits on the step button; the argument tells them
    // apart, false for a step and true for the maximum.
    max.Clicked.Connect(stepper, &BetButton::OnClick, true);
    Button& spin = addButton("Spin", 175, Icon::Play, playText, GambleButtonType::Spin, kAccent);
    // The handler belongs to GambleManager, so the Manager of this template has to derive from it.
    spin.Clicked.Connect(manager, &GambleManager::MakeAMove);
    Button& help = addButton("Help", 525, Icon::Info, "HELP", GambleButtonType::Help, kRaised);

    // The pay table, with the bets over it; help shows and hides it.
    Object& table = AddPanel(page, "PayTable", Pinned(kRight, {-40, 40}, {kPayRow.x + 24, 720}), kGlass);
    Object& header = AddWidget(table, "Bets", Pinned(kTop, {0, -12}, kPayRow));
    header.Add<GridLayout>().CellSize = kPayRow;
    // Starts 78 units down, below the 12 of margin, the 58 of the bets' row and a gap of 8. The
    // nine poker rows need 9 * 58 + 8 * 6 = 570 of the 600 units here; a tenth would not fit.
    Object& rows = AddWidget(table, "Rows", Pinned(kTop, {0, -12 - kPayRow.y - 8}, {kPayRow.x, 600}));
    auto& grid = rows.Add<GridLayout>();
    grid.CellSize = kPayRow;
    grid.Spacing = 6;
    payTable.betContainer = header.Get<Widget>();
    payTable.winContainer = rows.Get<Widget>();
    payTable.win = PayRowTemplate();
    payTable.prize = PrizeTemplate();
    // Help only ever opens the table; the close button in its corner is what puts it away.
    help.Clicked.Connect(table, &Object::SetActive, true);
    AddButton(table, "Close", Pinned(kTopLeft, {12, -12}, {kPayRow.y, kPayRow.y}), Icon::Close)
        .Clicked.Connect(table, &Object::SetActive, false);

    // The banner of a round's end, over the middle of the game.
    Object& banner = AddPanel(page, "Result", Centred(kCentre, {-420, -250}, {860, 110}), kWell);
    auto& result = banner.Add<TextViewGambleResult>();
    result.text = AddLabel(banner, "Text", Filling(10), "", {46, kText});
    result.audioSource = page.Get<SoundSource>();
    result.winColor = kAccent;
    result.winAudioClip = ClipOf(Sound::Achievement);
    result.loseColor = kDimText;
    result.loseText = "No luck this time";
    result.loseAudioClip = ClipOf(Sound::Fail);
    // Hidden until a round ends; UiGambleManager gets the banner and its result below.
    banner.SetActive(false);

    Button& back = AddBackButton(page);
    back.Clicked.Connect(page, &Object::SetActive, false);
    // Beside the way back, and hidden with it while a round runs: the carousel of both games.
    Button& all = AddButton(back.Host(), "AllGames", Pinned(kLeft, {150, 0}, {130, 110}), Icon::Grid);
    all.Clicked.Connect(page, &Object::SetActive, false);
    // Looks the carousel's page up by name and dereferences the result at once, so that page must
    // be on the canvas before any game page is built.
    all.Clicked.Connect(*GameCanvas().FindChild("MiniGamesPage"), &Object::SetActive, true);
    auto& ui = page.Add<UiGambleManager>();
    ui.viewGambleResult = result;
    ui.viewGambleBG = banner;
    ui.viewBackButton = back.Host();
    // The coins have a source of their own, apart from the page's, so that they can sound together
    // with the win clip.
    ui.coinsSound = page.CreateChild("Coins").Add<SoundSource>();
    ui.coinsSound->SetClip(ClipOf(Sound::Coins));
    ui.coinsSoundDelay = kCoinsDelay;

    manager.MinigameUi = page;
    return {page, manager, payTable, bets};
}

/// A reel: a window that shows one cell of a strip of the six symbols.
UiReelRotation& AddReel(Object& machine, int index) {
    // Index 0, 1 and 2 put the windows at x = -244, 0 and 244, which is a cell of 220 plus a gap
    // of 24.
    Object& window = AddPanel(machine, fmt::format("Reel{}", index),
                              Centred(kCentre, {(index - 1) * (kCell + 24), 0}, {kCell, kCell}), kText);
    window.Add<ClipMask>();
    Object& strip =
        AddWidget(window, "Strip", {kCentre, kCentre, {0.5f, 0.5f / kSlotSymbols}, {}, {kCell, kCell * kSlotSymbols}});
    auto& reel = window.Add<UiReelRotation>();
    reel.scrollingPanel = strip.Get<Widget>();
    reel.time = kReelTime;
    std::vector<Ref<Widget>> cells;
    for (int k = 0; k < kSlotSymbols; ++k) {
        Image& cell = AddImage(strip, engine::EnumName(static_cast<SlotSymbol>(k)),
                               {kBottom, kBottom, kCentre, {0, kCell * (k + 0.5f)}, {kCell - 40, kCell - 40}},
                               SlotSymbolSprite(static_cast<SlotSymbol>(k)), Color::White());
        cell.KeepAspect = true;
        cells.push_back(cell.Host().Get<Widget>());
    }
    // The fields are matched by index, so this block has to follow the order of SlotSymbol.
    // Reordering the enum without it would tie a field to the wrong picture.
    reel.diamondUi = cells[0];
    reel.cherryUi = cells[1];
    reel.sevenUi = cells[2];
    reel.lemonUi = cells[3];
    reel.horseshoeUi = cells[4];
    reel.heartUi = cells[5];
    auto& sound = window.Add<SoundSource>();
    sound.SetClip(ClipOf(Sound::Click));
    // Loops, so that one short click can go on as the rattle of a turning reel.
    sound.Loop = true;
    sound.Volume = 0.3f;
    return reel;
}

SlotMachineManager& AddSlotsPage() {
    auto [page, manager, payTable, bets] =
        AddGamePage<SlotMachineManager, BetInterface>("SlotsPage", "SLOT MACHINE", "SPIN");

    Object& symbolsHolder = AddWidget(page, "Symbols");
    // The holder is never meant to be seen: its children carry the Slot components that stand for
    // the symbols. The machine and the winning rows refer to these same objects.
    symbolsHolder.SetActive(false);
    std::vector<Ref<Slot>> symbols;
    for (int k = 0; k < kSlotSymbols; ++k) {
        const auto symbol = static_cast<SlotSymbol>(k);
        Image& look = AddImage(symbolsHolder, engine::EnumName(symbol), Filling(), SlotSymbolSprite(symbol));
        auto& slot = look.Host().Add<Slot>();
        // The distance the strip has to move for this symbol to reach the window, so it must keep
        // to the cells' spacing in AddReel: Diamond has 0, Cherry 220 and Seven 440.
        slot.id = static_cast<int>(k * kCell);
        symbols.push_back(slot);
    }

    // Exactly as wide as its content: three windows of 220 and two gaps of 24 make 708.
    Object& machine = AddWidget(page, "Machine", Centred(kCentre, {-420, 80}, {3 * kCell + 48, kCell}));
    auto& slots = machine.Add<UiSlotMachine>();
    slots.timeToStopRotation = kReelTime;
    slots.slots = symbols;
    for (int i = 0; i < 3; ++i) slots.reels.push_back(AddReel(machine, i));
    manager.gamble = slots;

    auto& table = page.Add<SlotCombinationManager>();
    table.betManager = bets;
    for (const auto& [row, prizes] : kSlotPayouts) {
        SlotCombinationManager::WinCombination win;
        // The symbol's value is used as an index, which works because the list above was filled in
        // the order of the enum.
        for (const SlotSymbol symbol : row) win.slotCombination.slots.push_back(symbols[static_cast<int>(symbol)]);
        win.prizes = prizes;
        table.winCombinations.push_back(win);
    }
    payTable.combinationManager = table;
    payTable.combination = SymbolCellTemplate();

    // Sits between the reels, whose lower edge is at y = -30, and the result banner, whose upper
    // edge is at -195. At 90 high it spans -75 to -165 and touches neither.
    Button& stop = AddButton(page, "Stop", Centred(kCentre, {-420, -120}, {300, 90}), Icon::Pause, "STOP", kHealth);
    auto& stopper = stop.Host().Add<StopSpinning>();
    stopper.slotMachineManager = manager;
    stop.Clicked.Connect(stopper, &StopSpinning::Click);
    return manager;
}

// Makes the 52 cards that the deck is filled from, four suits of thirteen ranks, named by rank and
// suit, such as "10Hearts" or "AHearts". They live in a template and are not the five card places
// seen on the page.
Object& CardTemplates() {
    return SharedTemplate("UI/Minigames/Cards", [](Object& root) {
        SetArea(root, Filling());
        for (const Suits suit : {Suits::Hearts, Suits::Diamonds, Suits::Clubs, Suits::Spades}) {
            for (int rank = 2; rank <= 14; ++rank) {
                Image& face = AddImage(root, fmt::format("{}{}", RankText(rank), engine::EnumName(suit)), Filling(),
                                       SuitSprite(suit), Color::White());
                auto& card = face.Host().Add<Card>();
                card.rank = rank;
                card.suit = suit;
                AddLabel(face.Host(), "Rank", Filling(), RankText(rank), {60, SuitColor(suit)});
            }
        }
    });
}

VideoPockerManager& AddPokerPage() {
    auto [page, manager, payTable, bets] =
        AddGamePage<VideoPockerManager, BetInterfaceVideoPoker>("PokerPage", "VIDEO POKER", "PLAY");

    // Clear of the screen's left edge and of the pay table on the right.
    Object& tableArea =
        AddWidget(page, "Table", Centred(kCentre, {-450, 60}, {5 * kCardSize.x + 4 * kCardGap, kCardSize.y}));
    auto& table = tableArea.Add<CardTable>();
    for (int k = 0; k < CardTable::kHandSize; ++k) {
        // Places run from -384 to 384 in steps of 192, with the third card in the middle. The 2
        // here and the 5 and 4 in the table's width assume a hand of five.
        const Area place = Centred(kCentre, {(k - 2) * (kCardSize.x + kCardGap), 0}, kCardSize);
        // The suit picture is square and keeps its shape, so it can't fill the tall card; this
        // white plate lies under it in the same place and gives the card its body.
        AddImage(tableArea, fmt::format("Plate{}", k), place, SpriteOf(Plate::Rounded), Color::White());
        Image& face = AddImage(tableArea, fmt::format("Card{}", k), place, SuitSprite(Suits::Hearts), Color::White());
        face.KeepAspect = true;
        // The whole face is the button, so a press anywhere on the card holds it.
        Button& hold = MakeButton(face.Host());
        auto& card = face.Host().Add<Card>();
        AddLabel(face.Host(), "Rank", Pinned(kTopLeft, {14, -8}, {70, 70}), "", {56, kText});
        auto& marks = face.Host().Add<InteractableCard>();
        marks.selected = AddPanel(face.Host(), "Held", Pinned(kBottom, {0, 14}, {kCardSize.x - 30, 56}), kAccent);
        AddText(*marks.selected, "Text", Filling(), "HELD", {34, kInk});
        marks.selected->SetActive(false);
        // Added last and filling the card, so that it covers the suit, the rank and the held mark
        // while the card lies face down.
        marks.backside = AddImage(face.Host(), "Back", Filling(), CardBackSprite(), Color::White()).Host();
        // The cast picks the SetSelected that takes no arguments, which is the form a click can
        // call.
        hold.Clicked.Connect(marks, static_cast<void (InteractableCard::*)()>(&InteractableCard::SetSelected));
        table.cards.push_back(card);
    }

    auto& deck = SharedAsset<Deck>("Minigames/Deck", [](Deck& cards) {
        // Collects the cards from the shared template, so the deck is complete without the page
        // having any card dealt.
        for (const Ref<Card>& card : CardTemplates().FindAllInChildren<Card>()) cards.cards.push_back(card);
    });
    Object& dealer = SharedTemplate("Minigames/Videopoker", [&](Object& root) { root.Add<Videopoker>().deck = deck; });
    // Unlike the slot machine, which is an object on its page, the poker game itself lives in a
    // template outside the page.
    manager.gamble = dealer.Get<Videopoker>();

    auto& prizes = page.Add<CardCombinationManager>();
    prizes.betManager = bets;
    for (int name = 0; name < static_cast<int>(std::size(kPokerMultiples)); ++name) {
        CardCombinationManager::WinCombination row;
        // The position in kPokerMultiples is cast to the combination, so the multiples have to
        // stay in the order of VideopokerCombination.
        row.cardCombination.combinationName = static_cast<VideopokerCombination>(name);
        // The first multiple, 250, gives 2500, 12500 and 25000 for the three bets; the last, 1,
        // just returns the bet.
        for (const int bet : kBets) row.prizes.push_back(bet * kPokerMultiples[name]);
        prizes.winCombinations.push_back(row);
    }
    payTable.combinationManager = prizes;
    payTable.combination = NameCellTemplate();
    return manager;
}

// Used for the plain board in ZoneMark and for the lit faces from AddMarquee, so the two can't
// drift apart.
constexpr Vec3 kMarqueeCentre{0, 2.6f, 0};
constexpr Vec3 kMarqueeBoard{0.9f, 0.5f, 0.08f};

Mesh& ZoneMark() {
    return SharedMesh("GambleZone", [](MeshBuilder& mesh) {
        // The radius of 1.1 is half the zone's width, so the disc on the ground marks how far the
        // trigger reaches. It lies slightly above the pavement to stay clear of its surface.
        mesh.Paint(palette::kRed).Disc({0, 0.03f, 0}, 1.1f, 24, 0.85f);
        // The pole ends at 2.4 metres while the board's lower edge is at 2.6 - 0.25 = 2.35, so the
        // pole reaches into the board and no gap shows.
        mesh.Paint(palette::kGold).Cylinder({0, 0, 0}, {0, 2.4f, 0}, 0.06f);
        mesh.Paint(palette::kRed).Box(kMarqueeCentre, kMarqueeBoard);
    });
}

constexpr Vec2 kCarouselPanel{560, 600};
constexpr int kPanelGap = 80;

/// The carousel of both games: swiped to one, its button opens it.
void AddCarouselPage(const std::vector<std::pair<GambleManager*, Sprite*>>& games) {
    Object& page = *GameCanvas().FindChild("MiniGamesPage");
    AddText(page, "Title", Pinned(kTop, {0, -40}, {900, 80}), "CASINO", {56, kAccent});
    AddBackButton(page).Clicked.Connect(page, &Object::SetActive, false);
    // As wide as a panel, so that the one at rest stands in the middle with its neighbours beside it.
    Object& view = AddImage(page, "Carousel", Centred(kCentre, {0, -20}, {kCarouselPanel.x, kCarouselPanel.y * 1.4f}),
                            nullptr, Color::Clear())
                       .Host();
    // The image is fully clear and serves to catch the pointer, so that a swipe can start anywhere
    // in the view.
    view.Get<Image>().StopsPointers = true;
    auto& scroll = view.Add<ScrollView>();
    scroll.Vertical = false;
    Object& content = AddWidget(view, "Content", {kTopLeft, kTopLeft, kTopLeft, {}, {2000, kCarouselPanel.y * 1.4f}});
    scroll.Content = content.Get<Widget>();
    auto& snap = content.Add<SnapScrolling>();
    snap.scrollRect = scroll;
    snap.panOffset = kPanelGap;
    snap.snapSpeed = snap.scaleSpeed = 10;
    snap.scaleOffset = 1.2f;
    scroll.DragChanged.Connect(snap, &SnapScrolling::Scrolling);

    auto& carousel = page.Add<MiniGamesManager>();
    carousel.scrollView = view.Get<Widget>();
    carousel.miniGamesMenu = snap;
    // One title per game. The loop runs over the games passed in, so a third game without a third
    // title would read past this array.
    const char* titles[] = {"SLOT MACHINE", "VIDEO POKER"};
    for (size_t i = 0; i < games.size(); ++i) {
        Object& panel = AddPanel(content, i == 0 ? "Slots" : "Poker", Pinned(kLeft, {}, kCarouselPanel), kPanel);
        AddImage(panel, "Icon", Centred(kCentre, {0, 80}, {300, 300}), *games[i].second, Color::White());
        AddText(panel, "Name", Pinned(kBottom, {0, 170}, {kCarouselPanel.x - 40, 70}), titles[i], {36, kText});
        Button& play = AddButton(panel, "Play", Pinned(kBottom, {0, 40}, {320, 100}), Icon::Play, "PLAY", kAccent);
        // Closes the carousel before the game opens. StartMiniGame is given no index here, so the
        // choice has to come from the carousel's own state.
        play.Clicked.Connect(page, &Object::SetActive, false);
        play.Clicked.Connect(carousel, &MiniGamesManager::StartMiniGame);
        // Filled side by side with the buttons below: the same index must mean the same game in
        // both lists.
        carousel.gambleManager.push_back(*games[i].first);
        carousel.miniGameButtons.push_back(panel);
    }
    // Has to follow the loop, since front() needs at least one panel; an empty list of games is
    // not allowed.
    snap.panPrefab = carousel.miniGameButtons.front()->Get<Widget>();
}

}  // namespace

void AddMiniGames() {
    // Comes first because the game pages and the carousel both find this page by its name. The
    // carousel is filled last, as it needs the finished managers.
    AddPage(GameCanvas(), "MiniGamesPage", kWell);
    SlotMachineManager& slots = AddSlotsPage();
    VideoPockerManager& poker = AddPokerPage();
    AddCarouselPage({{&slots, &SlotsIcon()}, {&poker, &PokerIcon()}});

    Object& buttons = AddWidget(Sheet(HudSheet::Displays), "GambleButtons");
    auto& minigames = Object::Create("MiniGames").Add<MinigameManager>();
    const std::pair<GambleManager*, Sprite*> games[] = {{&slots, &SlotsIcon()}, {&poker, &PokerIcon()}};
    for (int i = 0; i < 2; ++i) {
        Object& disc =
            AddHudDisc(buttons, i == 0 ? "Slots" : "Poker", Pinned(kRight, {-36, -40}, {130, 130}), Icon::Play);
        MakeButton(disc);
        // Both discs share one place on the screen, so they start hidden and should be shown one
        // at a time.
        disc.SetActive(false);
        MiniGame game;
        game.miniGameButton = disc;
        game.gamble = *games[i].first;
        // Takes the disc's last child for its icon. Another child added to the disc before this
        // line would be taken instead.
        game.image = disc.Children().back()->Get<Image>();
        game.sprite = *games[i].second;
        minigames.miniGames.push_back(game);
    }

    Object& zones = Object::Create("GambleZones");
    for (int i = 0; i < 2; ++i) {
        Object& zone = zones.CreateChild(i == 0 ? "Slots" : "Poker", kZones[i]);
        zone.SetLayer(layers::kIgnoreRays);
        auto& trigger = zone.Add<BoxCollider>();
        // Raised by half its height, 1 metre, so that the box stands on the pavement instead of
        // sinking halfway into it.
        trigger.SetCenter(Vec3::Up() * (kZoneSize.y / 2));
        trigger.SetSize(kZoneSize);
        trigger.SetTrigger(true);
        // Points into the list filled above, so the zones must be made in the same order as the
        // games: 0 for slots, 1 for poker.
        zone.Add<EnterGambleButton>().miniGameIndex = i;
        AddModel(zone.CreateChild("Mark"), ZoneMark());
        AddMarquee(zone, i == 0 ? "SLOTS" : "POKER", kMarqueeCentre, kMarqueeBoard);
    }
}

}  // namespace sample::ui

namespace sample::ui {
namespace {

constexpr float kStripHeight = 110;
constexpr const char* kPromoLink = "https://example.invalid/uptown-racer";

/// A page of our own advertising: a picture, a line, and the close button that waits.
template <class Page>
Page& AddHouseAd(Object& parent, const std::string& name, const std::string& text, Icon icon) {
    Object& page = AddImage(parent, name, Filling(), nullptr, kVeil).Host();
    // The veil fills its parent and stops pointers, so presses beside the card don't reach the
    // game behind it.
    page.Get<Image>().StopsPointers = true;
    auto& ad = page.Add<Page>();
    Object& card = AddPanel(page, "Card", Centred(kCentre, {}, {1000, 640}), kPanel);
    AddIcon(card, Centred(kCentre, {0, 90}, {260, 260}), icon, kAccent);
    AddText(card, "Text", Pinned(kBottom, {0, 120}, {900, 90}), text, {48, kText});
    // The handlers are members of OfflineAdsFullscreen, so Page has to be that class or derive
    // from it.
    MakeButton(card).Clicked.Connect(ad, &OfflineAdsFullscreen::Click);
    Button& close = AddButton(page, "Close", Pinned(kTopRight, {-48, -44}, {110, 110}), Icon::Close);
    close.Clicked.Connect(ad, &OfflineAdsFullscreen::CloseButtonClick);
    ad.CloseButton = close.Host();
    page.SetActive(false);
    return ad;
}

}  // namespace

void AddPromotion() {
    // The panel reads its picture and link from this shared asset, which is why the strip's icon
    // below is created without a sprite.
    auto& config = SharedAsset<CrossPromoConfig>("Minigames/CrossPromo", [](CrossPromoConfig& promo) {
        promo.ShowPromo = true;
        promo.GameIconSprite = PokerIcon();
        promo.PromoLink = kPromoLink;
    });
    Object& strip = AddPanel(GameCanvas(), "CrossPromo", Pinned(kTop, {}, {0, kStripHeight}), kPanel);
    auto& panel = strip.Add<CrossPromotionPanel>();
    panel.config = config;
    panel.imageComponent = AddImage(strip, "Icon", Pinned(kLeft, {30, 0}, {90, 90}), nullptr, Color::White());
    panel.textComponent = AddText(strip, "Text", Inset(150, 0, 40, 0), "Try our new game", {44, kText, kLeft});
    MakeButton(strip).Clicked.Connect(panel, &CrossPromotionPanel::GoToLink);

    Object& ads = AddWidget(GameCanvas(), "HouseAds");
    AddHouseAd<OfflineAdsFullscreen>(ads, "Poster", "Try our new game", Icon::Star);
    // AddHouseAd returns the page as its concrete type, which lets the link be set here; the plain
    // poster has none to set.
    AddHouseAd<ExternalLinkFullscreen>(ads, "LinkPoster", "Try our new game", Icon::Car).ExternalLink = kPromoLink;
    // The holder is switched off as well as each poster in it, so showing one takes both.
    ads.SetActive(false);
}

}  // namespace sample::ui
