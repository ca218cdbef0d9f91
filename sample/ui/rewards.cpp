/*
 * Builds the pages and HUD buttons through which the player gets rewards, and ties them to
 * managers already in the scene. One reward panel is made first and shared by the wheel, the jobs,
 * the skill unlocks, the daily bonuses and the free gems. Openers on the HUD show a page and pause
 * play in the same click. The HUD, the menu and its upgrade page must exist beforehand, because
 * their parts are looked up and used at once.
 */
#include "sample/ui/rewards.h"

#include "engine/scene/scene.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "game/economy/items/game_item.h"
#include "game/player/skills/unlock_skill_panel.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/rewards/one_time_offer.h"
#include "game/ui/daily/daily_bonuses_manager.h"
#include "game/ui/hud/player_equipment_item_display.h"
#include "game/ui/hud/ui_panel_hide.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/rewards/free_cash_panel.h"
#include "game/ui/rewards/gem.h"
#include "game/ui/rewards/get_reward_in_game.h"
#include "game/ui/rewards/out_stamina_panel.h"
#include "game/ui/rewards/reward_panel.h"
#include "game/ui/rewards/upgrade_points_ad_button.h"
#include "game/ui/spin/spin_manager.h"
#include "game/ui/ui_game.h"
#include "sample/arsenal/arsenal.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/spin_page.h"

namespace sample::ui {
namespace {

constexpr Vec2 kButton{380, 96};
constexpr float kButtonGap = 40;  ///< between two buttons side by side at a card's foot
constexpr Vec2 kOpener{96, 96};
constexpr float kOpenerTop = -30;
constexpr int kOneTimeDiscount = 30;  ///< percent

/// The reward panel's pictures, in the order of the kinds of reward.
constexpr Icon kRewardIcons[] = {Icon::Coin, Icon::Gem,   Icon::Heart, Icon::Shield, Icon::Bullet,   Icon::Star,
                                 Icon::Fist, Icon::Blast, Icon::Flame, Icon::Bolt,   Icon::Crosshair};
// The panel's list is filled in this order, so a picture's position has to equal its kind's value.
// Eleven pictures match a last value of 10. The assertion compares only the count, so the order
// must be kept by hand.
static_assert(std::size(kRewardIcons) == static_cast<size_t>(RewardType::Laser_Skill) + 1);

// Places a button at the card's foot: side -1 is left, 0 the middle and 1 right.
Button& AddBottomButton(Object& card, const std::string& name, int side, std::optional<Icon> icon,
                        const std::string& text, Color color = kRaised) {
    // For side 1 this gives (380 + 40) / 2 = 210, so the button covers 20 to 400 right of the
    // centre. Its mirror image on the left leaves the gap of 40 between them.
    const float x = side == 0 ? 0 : static_cast<float>(side) * (kButton.x + kButtonGap) / 2;
    return AddButton(card, name, Pinned(kBottom, {x, 44}, kButton), icon, text, color);
}

Button& AddCloseButton(Object& card) {
    return AnswerBackKey(AddButton(card, "Close", Pinned(kTopRight, {-36, -36}, {96, 96}), Icon::Close));
}

RewardPanel& AddRewardPanel() {
    Animator& page = AddPage(GameCanvas(), "RewardPanel");
    Object& card = AddCard(page.Host(), {900, 640}, "REWARD", Icon::Star);
    auto& panel = page.Host().Add<RewardPanel>();
    // Filled in the table's order, which the panel's list must keep.
    for (const Icon icon : kRewardIcons) panel.RewardSprites.push_back(SpriteOf(icon));
    panel.RewardImg = AddImage(card, "Icon", Centred(kCentre, {0, 30}, {128, 128}), SpriteOf(Icon::Coin), kAccent);
    panel.RewardValue = AddLabel(card, "Value", Centred(kCentre, {0, -130}, {500, 80}), "X0", {64});
    // A row, so that TAKE stands in the middle when the panel offers no second chance beside it.
    Object& buttons = AddWidget(card, "Buttons", Pinned(kBottom, {0, 44}, {2 * kButton.x + kButtonGap, kButton.y}));
    buttons.Add<RowLayout>().Spacing = kButtonGap;
    const auto addButton = [&](const std::string& name, Icon icon, const std::string& text,
                               Color color = kRaised) -> Button& {
        return AddButton(buttons, name, Pinned(kLeft, {}, kButton), icon, text, color);
    };
    AnswerEnterKey(addButton("Accept", Icon::Check, "TAKE", kAccent)).Clicked.Connect(panel, &RewardPanel::BtnAccept);
    Button& doubling = addButton("Double", Icon::Play, "X2");
    doubling.Clicked.Connect(panel, &RewardPanel::BtnAdsX2);
    // The panel keeps the button's object, so it can take the whole button out of the row.
    panel.AdsRewardX2Btn = doubling.Host();
    Button& spin = addButton("SpinAgain", Icon::Play, "SPIN AGAIN");
    spin.Clicked.Connect(panel, &RewardPanel::BtnAdsSpin);
    panel.AdsRewardSpinBtn = spin.Host();
    return panel;
}

// Returns the page so that an opener can be tied to it, and also gives it to the game, which can
// then show it without the opener.
Object& AddOutOfStamina(UIGame& game) {
    Animator& page = AddPage(GameCanvas(), "OutOfStamina");
    Object& card = AddCard(page.Host(), {1000, 560}, "OUT OF BREATH", Icon::Bolt);
    auto& panel = page.Host().Add<Pn_OutStamina>();
    panel.contentTxt =
        AddLabel(card, "Message", Inset(56, 190, 56, 170), "", {.Size = 42, .Tint = kDimText, .Wrap = true});
    // The panel gets the button itself, while LATER is wired here and only hides the page.
    panel.GetItBtn = AnswerEnterKey(AddBottomButton(card, "GetIt", 1, Icon::Play, "FILL UP", kAccent));
    AnswerBackKey(AddBottomButton(card, "Later", -1, Icon::Close, "LATER"))
        .Clicked.Connect(page.Host(), &Object::SetActive, false);
    game.pn_stamina = page.Host();
    return page.Host();
}

// Puts two ways to gems on one page: a ladder of gifts on the left, and on the right a video that
// pays through the shared reward panel.
Object& AddFreeGems(RewardPanel& reward) {
    Animator& page = AddPage(GameCanvas(), "FreeGemsPage");
    Object& card = AddCard(page.Host(), {1200, 600}, "FREE GEMS", Icon::Gem);
    AddText(card, "Message", Inset(56, 190, 56, 170), "A gift now, and a bigger one next time.",
            {.Size = 42, .Tint = kDimText, .Wrap = true});
    auto& ladder = page.Host().Add<Pn_FreeCash>();
    for (const int gems : Pn_FreeCash::kGems) {
        // Every step takes the same place at the left of the foot, so only one should show at a
        // time. The amount in the name keeps the steps apart.
        Button& step =
            AddBottomButton(card, "Take" + std::to_string(gems), -1, Icon::Gem, "+" + std::to_string(gems), kAccent);
        // All steps call one handler with no amount bound to it. The list below follows the order
        // of kGems, so a button and its amount share an index.
        step.Clicked.Connect(ladder, &Pn_FreeCash::Btn_Cash);
        ladder.btn_cash.push_back(step.Host());
    }
    auto& claims = page.Host().Add<Gem>();
    claims.RewardPanel = reward;
    AddBottomButton(card, "Video", 1, Icon::Play, "+25 FOR A VIDEO").Clicked.Connect(claims, &Gem::OnClickClaimGem);
    AddCloseButton(card).Clicked.Connect(page.Host(), &Object::SetActive, false);
    return page.Host();
}

/// The offer of one gem-priced weapon at a discount, which stays hidden until a task offers it.
void AddOneTimeOffer() {
    Animator& page = AddPage(GameCanvas(), "OneTimeOffer");
    Object& card = AddCard(page.Host(), {900, 640}, "ONE TIME OFFER", Icon::Star);
    // On the hidden page it would not be made, and so not found, before its first offer.
    auto& offer = AddWidget(GameCanvas(), "OneTimeOfferKeeper").Add<OneTimeOffer>();
    offer.panel = page.Host();
    offer.discountPercentage = kOneTimeDiscount;
    offer.itemImage = AddImage(card, "Item", Centred(kCentre, {0, 60}, {240, 140}), nullptr);
    offer.discountText = AddLabel(card, "Discount", Centred(kCentre, {0, -60}, {600, 60}), "", {48, kAccent});
    offer.priceText = AddLabel(card, "Price", Centred(kCentre, {0, -130}, {600, 60}), "", {48, kGems});
    AnswerEnterKey(AddBottomButton(card, "Buy", 1, Icon::Gem, "BUY", kAccent))
        .Clicked.Connect(offer, &OneTimeOffer::Buy);
    // Declining goes through the offer itself; it does not just hide the page, as LATER does on
    // the stamina card.
    AnswerBackKey(AddBottomButton(card, "MissOut", -1, Icon::Close, "NO, THANKS"))
        .Clicked.Connect(offer, &OneTimeOffer::MissOut);
}

// Finds a quick-use button by its name on the HUD. The button must already be there, since the
// lookup's result is used without a test.
Ref<PlayerEquipmentItemDisplay> QuickUseButton(const std::string& name) {
    return Sheet(HudSheet::Displays).FindChild(name)->Get<PlayerEquipmentItemDisplay>();
}

// One thing the pop-up can offer. The number becomes the entry's Value; money and gems take theirs
// from GetRewardInGame, so a change there reaches the pop-up too.
struct OfferKind {
    Reward kind;
    Icon icon;
    Color color;
    int shown;
};
constexpr OfferKind kOffers[] = {
    {Reward::Armor, Icon::Shield, kArmor, 1},
    {Reward::HP, Icon::Plus, kHealth, 1},
    {Reward::Money, Icon::Coin, kMoney, GetRewardInGame::kMoney},
    {Reward::Gem, Icon::Gem, kGems, GetRewardInGame::kGems},
};

/// The pop-up that now and then offers one thing for a video, under the bar at the top.
void AddInGameOffer() {
    Object& hud = Sheet(HudSheet::Displays);
    // The component goes on the HUD sheet because the pop-up is switched off below, and a
    // component on it would go off with it.
    auto& offers = hud.Add<GetRewardInGame>();
    Object& popup = AddPanel(hud, "RewardOffer", Pinned(kTop, {0, -196}, {620, 210}), kGlass);
    offers.PopupItem = popup;
    for (const OfferKind& kind : kOffers) {
        // The four entries lie on the same spot, so they are alternatives for one picture and not
        // a list.
        Object& entry = AddWidget(popup, "Offer" + EnumName(kind.kind), Pinned(kLeft, {24, 26}, {110, 110}));
        AddIcon(entry, Filling(), kind.icon, kind.color);
        auto& item = entry.Add<ItemReward>();
        item.DetailItem = "FREE";
        item.Value = kind.shown;
        item.m_item = kind.kind;
        offers.itemRewards.push_back(item);
    }
    // The text starts at 160, clear of the picture, which ends at 24 + 110 = 134.
    offers.textDetail = AddLabel(popup, "Detail", Inset(160, 100, 24, 24), "", {40, kText, kLeft});
    Button& claim = AddButton(popup, "Claim", Pinned(kBottomRight, {-24, 20}, {300, 80}), Icon::Play, "CLAIM", kAccent);
    claim.Clicked.Connect(offers, &GetRewardInGame::OnClickGetReward);
    // The side jobs' list drops down over it, and while the player reads that list the offer makes way.
    popup.Add<FadeGroup>();
    popup.Add<UIPanelHide>().m_ObservObjects = {hud.FindChild("MenuButtons/TopBar/Jobs/Page")};
    popup.SetActive(false);
    offers.ArmorItem = BodyArmorItem();
    offers.HealthIteam = HealthKitItem();
    offers.BAButton = QuickUseButton("UseBodyArmor");
    offers.HPButton = QuickUseButton("UseHealthKit");
}

/// A disc on the HUD's top edge, beside the wanted stars, that opens a page and rests play.
Button& AddOpener(const std::string& name, float x, Icon icon, Color color, Object& page, UIGame& game) {
    // Returns the button so that the caller can add a listener of its own, as the stamina opener
    // does.
    Button& opener = MakeButton(
        AddHudDisc(Sheet(HudSheet::Displays), name, Pinned(kTopLeft, {x, kOpenerTop}, kOpener), icon, color));
    opener.Clicked.Connect(page, &Object::SetActive, true);
    opener.Clicked.Connect(game, &UIGame::Pause);
    return opener;
}

void AddUpgradePointVideo() {
    // The card is found by its path, so renaming the upgrade page or its card breaks this lookup.
    Object& card = *GameCanvas().FindChild("UpgradePage/Card");
    Button& video = AddButton(card, "PointForVideo", Pinned(kTopRight, {-560, -40}, {160, 72}), Icon::Play, "+1");
    // The component that handles the click lives on the button's own object.
    video.Clicked.Connect(video.Host().Add<UpgradePointsAdButton>(), &UpgradePointsAdButton::Ads_UPgrade);
}

}  // namespace

void AddRewardPanels() {
    UIGame& game = *FindInScenes<UIGame>();
    // Made before the rest, because the parts below take a reference to it.
    RewardPanel& reward = AddRewardPanel();
    SpinManager& spin = AddSpinPage();
    spin.rewardPanel = reward;
    FindInScenes<JobManager>()->rewardPanel = reward;
    // This panel may be switched off at this point, and a plain search could miss it.
    FindInScenes<UnlockSkillPanel>(Search::IncludeInactive)->rewardPanel = reward;
    spin.HpBtn = QuickUseButton("UseHealthKit");
    spin.BaBtn = QuickUseButton("UseBodyArmor");
    N_UIGame& menu = *FindInScenes<N_UIGame>();
    DailyBonusesManager& daily = menu.allUI.UIDailyReward->Host().Get<DailyBonusesManager>();
    daily.RewardPanel = reward.Host();
    // Back to play from the HUD's bar also puts away the menu's back button, which is made after the daily page.
    daily.closeBtn.at(1)->Get<Button>().Clicked.Connect(*menu.BackMenu, &Object::SetActive, false);

    Object& stamina = AddOutOfStamina(game);
    Object& gems = AddFreeGems(reward);
    // These two discs stand side by side: 566 + 96 = 662, which leaves 14 before the next one at
    // 676.
    AddOpener("OpenSpin", 566, Icon::Star, kAccent, spin.Host(), game);
    AddOpener("OpenFreeGems", 676, Icon::Gem, kGems, gems, game);
    // The extra listener passes true to SetData, so the message is set on each opening from the
    // HUD.
    AddOpener("OpenStamina", 1210, Icon::Bolt, kStamina, stamina, game)
        .Clicked.Connect(stamina.Get<Pn_OutStamina>(), &Pn_OutStamina::SetData, true);
    AddOneTimeOffer();
    AddInGameOffer();
    AddUpgradePointVideo();
    // The reward panel shows over every page that pays through it.
    reward.Host().SetSiblingIndex(GameCanvas().ChildCount() - 1);
}

}  // namespace sample::ui
