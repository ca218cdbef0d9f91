/*
 * Builds the interface's root, its pages and cards, the settings card and the yes-or-no dialogs
 * out of plain widgets, and connects their controls to the game's components. A page starts
 * switched off and holds a card, and the card holds rows or buttons. The settings helpers follow
 * one pattern: make the control in its row, add or take the component that handles it, then
 * connect the control's Changed or Clicked event to that component. Sizes and places derive from
 * the constants below, so changing one moves whatever is laid out after it.
 */
#include "sample/ui/pages.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/groups.h"
#include "engine/ui/toggle.h"
#include "game/camera_input/controls/camera_sensitivity_slider.h"
#include "game/camera_input/controls/control_names.h"
#include "game/core/globals/sound_controllers.h"
#include "game/core/shell/back_button.h"
#include "game/core/shell/main_button.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/kit/activable_image.h"
#include "game/kit/universal_yes_no_panel.h"
#include "game/localization/language_view.h"
#include "game/player/aiming/target_manager.h"
#include "game/services/quality/quality_button.h"
#include "game/services/quality/quality_slider.h"
#include "game/traffic/traffic_slider.h"
#include "game/ui/hud/button_repeat.h"
#include "game/ui/menus/n_setting_controller.h"
#include "game/ui/menus/sound_controls.h"
#include "game/ui/menus/universal_yes_no_panel_rewarded.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/machine_builder.h"
#include "sample/sounds/sounds.h"

namespace sample::ui {
namespace {

constexpr float kCardMargin = 56;
constexpr float kCardHeader = 150;
constexpr float kRowHeight = 84;
// Leaves a gap of 32 between rows that are 84 high.
constexpr float kRowPitch = 116;
constexpr float kControlWidth = 520;
/// Wide enough for the settings' longer names in every language at their full size.
constexpr float kSettingsWidth = 1280;
constexpr float kTabHeight = 88;
constexpr float kTabWidth = 300;
constexpr float kTabsHeight = kTabHeight + 30;  ///< from the card's rule to the first row

// The bool starts out true, so a page leaves Still for Opening without anyone setting it. Opening
// has no way out, so the page stays at the clip's end. The pages share this one machine by its
// asset name.
StateMachine& PageMachine() {
    return SharedAsset<StateMachine>("UI/Animation/Page", [](StateMachine& machine) {
        auto& fadeIn = SharedAsset<AnimationClip>("UI/Animation/FadeIn", [](AnimationClip& clip) {
            ClipBuilder(clip, 0.2f).Field("", "Alpha", {{0, 0.2f}, {0.2f, 1}});
        });
        MachineBuilder(machine)
            .Bools({MenuPanelManager::AnimKey}, true)
            .State("Still")
            .To("Opening", {On(MenuPanelManager::AnimKey)}, 0)
            .State("Opening", fadeIn);
    });
}

/// Gives the row, whose control goes to its right end.
Object& AddSettingsRow(Object& tab, int index, const std::string& name) {
    // The row hangs from the tab's top edge and stretches with its width, less a margin on both
    // sides. Row 0 begins at -150 - 118 - 20 = -288 and row 1 at -404.
    Object& row = AddWidget(tab, name,
                            {kTopLeft,
                             kTopRight,
                             kTop,
                             {0, -kCardHeader - kTabsHeight - 20 - index * kRowPitch},
                             {-2 * kCardMargin, kRowHeight}});
    // The name ends 644 short of the right end: 520 for the control, 84 for the toggle that a
    // volume row puts beside it, and 40 for the gaps.
    AddText(row, "Name", Inset(0, 0, kControlWidth + kRowHeight + 40, 0), name, {40, kText, kLeft});
    return row;
}

Area ControlArea() {
    return Pinned(kRight, {}, {kControlWidth, kRowHeight});
}

void AddAutoAim(Object& row, TargetManager& aiming) {
    aiming.AutoAimToggle = AddToggle(row, "Toggle", Pinned(kRight, {}, {kRowHeight, kRowHeight}), Icon::Crosshair);
    aiming.AutoAimToggle->Changed.Connect(aiming, &TargetManager::ChangeAutoAim);
}

// Both controls must carry the same type, and the mute component also holds the slider, so that
// the two act on one volume. The caller picks the setter that matches the type.
void AddVolume(Object& row, Icon icon, SoundManager::SoundType type, LocalSoundManager& volumes,
               void (LocalSoundManager::*setVolume)(float)) {
    Slider& slider = AddSlider(row, "Slider", ControlArea());
    slider.Host().Add<SoundSliderController>().SoundType = type;
    slider.Changed.Connect(volumes, setVolume);

    // Sits to the left of the slider with a gap of 20.
    Toggle& toggle = AddToggle(row, "Toggle", Pinned(kRight, {-kControlWidth - 20, 0}, {kRowHeight, kRowHeight}), icon);
    auto& mute = toggle.Host().Add<SoundButtonToggle>();
    mute.Type = type;
    mute.ValueSlider = slider;
    toggle.Changed.Connect(mute, &SoundButtonToggle::ToggleAction);
}

void AddLanguage(Object& row) {
    auto& view = row.Add<LanguageView>();
    view.languageDropdown = AddDropdown(row, "Choice", ControlArea());
    view.languageDropdown->Changed.Connect(view, &LanguageView::SetLanguage);
}

/// The four quality buttons, each marked while its level is the current one.
void AddQualityChoice(Object& row) {
    struct Choice {
        const char* Name;
        QualityManager::QualityLvls Level;
    };
    constexpr Choice kChoices[] = {{"LOW", QualityManager::QualityLvls::Low},
                                   {"MID", QualityManager::QualityLvls::Mid},
                                   {"HIGH", QualityManager::QualityLvls::High},
                                   {"ULTRA", QualityManager::QualityLvls::Ultra}};
    constexpr float kGap = 12;
    // Wider than the other controls, for the longer names of the levels in some languages.
    constexpr float kChoiceWidth = 680;
    // Three gaps of 12 leave (680 - 36) / 4 = 161 for a button.
    constexpr float kWidth = (kChoiceWidth - 3 * kGap) / 4;
    for (int i = 0; i < 4; ++i) {
        const auto& [name, level] = kChoices[i];
        // Counts back from the row's right end: the first button's right edge lies at -3 * 173 =
        // -519 and the last one's at 0.
        const float right = -static_cast<float>(3 - i) * (kWidth + kGap);
        Button& button = AddButton(row, name, Pinned(kRight, {right, 0}, {kWidth, kRowHeight}), {}, name, kRaised);
        auto& choice = button.Host().Add<QualityButton>();
        choice.QualityLvl = level;
        // The bar under the name is a separate object, so that the mark can be switched without
        // touching the button itself.
        choice.OnStateObject =
            AddImage(button.Host(), "Chosen", Pinned(kBottom, {0, 6}, {kWidth - 36, 8}), nullptr, kAccent).Host();
        button.Clicked.Connect(choice, &QualityButton::SetQualityLvl);
    }
}

void AddDrawDistance(Object& row) {
    Slider& slider = AddSlider(row, "Slider", ControlArea());
    slider.WholeNumbers = true;
    slider.SetLimits(static_cast<float>(QualityManager::MinFarClipPlane),
                     static_cast<float>(QualityManager::MaxFarClipPlane));
    // The value is set before ChangeValue is connected, so this starting position does not reach
    // the handler as if the player had chosen it.
    slider.SetValue(static_cast<float>(QualityManager::MaxFarClipPlane));
    auto& distance = row.Add<QualitySlider>();
    distance.slider = slider;
    slider.Changed.Connect(distance, &QualitySlider::ChangeValue);
}

/// How many people and cars the streets hold at most.
void AddTrafficDensity(Object& row) {
    Slider& slider = AddSlider(row, "Slider", ControlArea());
    slider.WholeNumbers = true;
    // The slider counts pedestrians; its two ends are the quality manager's limits for them.
    slider.SetLimits(static_cast<float>(QualityManager::MinCountPedestrians),
                     static_cast<float>(QualityManager::MaxCountPedestrians));
    auto& density = row.Add<TrafficSlider>();
    slider.Changed.Connect(density, &TrafficSlider::ChangeDensity);
}

/// The slider with a step button at each end, which steps on while held.
void AddSensitivity(Object& row) {
    constexpr float kStep = 0.1f;
    auto& setting = row.Add<CameraSensitivitySlider>();
    // The slider gives up 100 at both ends, 84 for a button and 16 for a gap, which leaves it 320
    // wide. With the buttons the group still fills the 520 of the other controls.
    setting.valueSlider = AddSlider(
        row, "Slider", Pinned(kRight, {-kRowHeight - 16, 0}, {kControlWidth - 2 * (kRowHeight + 16), kRowHeight}));
    // Set before the connection below, so that fitting the value into the limits does not call
    // SetValue.
    setting.valueSlider->SetLimits(0.2f, 3);
    setting.valueSlider->Changed.Connect(setting, &CameraSensitivitySlider::SetValue);
    // The step is bound to the connection, so one method serves both buttons and the sign of delta
    // gives the direction.
    const auto addStep = [&](const char* name, Icon icon, float offset, float delta) {
        Button& button = AddButton(row, name, Pinned(kRight, {offset, 0}, {kRowHeight, kRowHeight}), icon, {}, kRaised);
        button.Host().Add<ButtonRepeat>();
        button.Clicked.Connect(setting, &CameraSensitivitySlider::ChangeSlider, delta);
    };
    // The offset places the button's right edge: -520 + 84 = -436, so its left edge meets the
    // control area's left end at -520.
    addStep("Less", Icon::Left, -kControlWidth + kRowHeight, -kStep);
    addStep("More", Icon::Right, 0, kStep);
}

}  // namespace

// The click sound and its controller sit on the root, above the canvas that is returned, so pages
// added to the canvas do not own them.
Object& AddUiRoot() {
    Object& root = Object::Create(game::control_names::kUiRoot);
    root.Add<SoundSource>().SetClip(ClipOf(Sound::Click));
    root.Add<BaseSoundController>();
    return AddCanvas(root);
}

Animator& AddPage(Object& canvas, std::string name, Color backdrop) {
    Image& sheet = AddImage(canvas, std::move(name), Filling(), nullptr, backdrop);
    sheet.StopsPointers = true;
    // Callers fill the page while it is off, and showing it is left to whoever holds it, as a
    // dialog does through its Content.
    sheet.Host().SetActive(false);
    sheet.Host().Add<FadeGroup>();
    Animator& animator = sheet.Host().Add<Animator>();
    animator.Clock = AnimatorClock::RealTime;
    animator.SetMachine(PageMachine());
    return animator;
}

Object& AddCard(Object& page, Vec2 size, std::string title, Icon icon, Vec2 offset) {
    // Added before the card so that it is drawn behind it. It reaches 40 past the card on every
    // side and sits 14 lower.
    AddImage(page, "Shadow", Centred(kCentre, offset + Vec2{0, -14}, size + Vec2{80, 80}), SpriteOf(Plate::Glow),
             Color::Black().WithAlpha(0.45f));
    Object& card = AddPanel(page, "Card", Centred(kCentre, offset, size));
    AddIcon(card, Pinned(kTopLeft, {kCardMargin, -42}, {64, 64}), icon, kAccent);
    // The title starts after the icon, at 56 + 86 = 142, and ends one margin before the right
    // edge: on a card 1280 wide it gets 1082.
    AddText(card, "Title", Pinned(kTopLeft, {kCardMargin + 86, -38}, {size.x - 2 * kCardMargin - 86, 72}),
            std::move(title), {54, kText, kLeft});
    // Lies 16 above the bottom of the header, from which the tabs and rows measure their places.
    AddImage(card, "Rule", Pinned(kTop, {0, 16 - kCardHeader}, {size.x - 2 * kCardMargin, 3}), nullptr, kRaised);
    return card;
}

// Puts the key's component on the button's own object and returns the button, so that the call can
// wrap the one that makes it.
Button& AnswerBackKey(Button& button) {
    button.Host().Add<BackButton>();
    return button;
}

Button& AnswerEnterKey(Button& button) {
    button.Host().Add<MainButton>();
    return button;
}

Button& AddBackButton(Object& page) {
    return AnswerBackKey(AddButton(page, "Back", Pinned(kTopLeft, {48, -44}, {130, 110}), Icon::Back));
}

Animator& Animate(Object& object, AnimationClip& clip, AnimatorClock clock) {
    Animator& animator = object.Add<Animator>();
    animator.Clock = clock;
    // The machine is shared under the clip's name, so clips that differ need different names or
    // they would ask for the same machine. Its single state plays as soon as the machine starts.
    animator.SetMachine(SharedAsset<StateMachine>("UI/Animation/Play" + clip.Name(), [&](StateMachine& machine) {
        MachineBuilder(machine).State(clip.Name(), clip);
    }));
    return animator;
}

namespace {

/// A tab's button and the switched-off widget of its rows.
Object& AddSettingsTab(Object& card, N_SettingController& tabs, StateSetting state, const char* name, const char* text,
                       Icon icon) {
    // The panels added so far give the tab's place: the first starts at 56, the second at 56 + 324
    // = 380. This must be read before the new panel joins the list.
    const float left = kCardMargin + static_cast<float>(tabs.settingPanel.size()) * (kTabWidth + 24);
    Button& button = AddButton(card, name, Pinned(kTopLeft, {left, -kCardHeader - 10}, {kTabWidth, kTabHeight}), icon,
                               text, kRaised);
    button.Clicked.Connect(tabs, &N_SettingController::OnClickChange, state);
    // The component sits on the button's face, the image that it tints: accent for one state, the
    // raised colour for the other.
    auto& look = button.Face->Host().Add<ActivableImageComponent>();
    look.activableImage.image = button.Face.As<Image>();
    look.Transitor().transition = ImageTransition::ColorTint;
    look.Transitor().colorTintData = {PaletteColorOf("Accent", kAccent), PaletteColorOf("Raised", kRaised)};
    // Buttons, texts and panels grow together, one entry per tab, so an index means the same tab
    // in all three lists.
    tabs.buttons.push_back(look);
    tabs.texts.push_back(button.Host().FindInChildren<Label>());

    Object& panel = AddWidget(card, std::string(name) + "Tab");
    panel.SetActive(false);
    tabs.settingPanel.push_back({panel});
    return panel;
}

}  // namespace

void AddSettingsCard(Object& page) {
    using SoundType = SoundManager::SoundType;
    // Looked up once, while the card is built, so the scene's TargetManager must exist by then.
    // Without one, the auto-aim row is left out and the card is a row shorter.
    const Ref<TargetManager> aiming = FindInScenes<TargetManager>();
    const int gameRows = aiming ? 6 : 5;
    // Six rows give 150 + 118 + 60 + 696 = 1024 and five give 908; either way 72 stays free under
    // the last row. A new row on the game tab must also raise gameRows.
    Object& card = AddCard(page, {kSettingsWidth, kCardHeader + kTabsHeight + 60 + gameRows * kRowPitch}, "SETTINGS",
                           Icon::Settings);
    auto& tabs = card.Add<N_SettingController>();
    Object& game = AddSettingsTab(card, tabs, StateSetting::Game, "Game", "GAME", Icon::Grid);
    Object& sound = AddSettingsTab(card, tabs, StateSetting::Sound, "Sound", "SOUND", Icon::Sound);

    AddLanguage(AddSettingsRow(game, 0, "Language"));
    AddSensitivity(AddSettingsRow(game, 1, "Sensitivity"));
    AddQualityChoice(AddSettingsRow(game, 2, "Quality"));
    AddDrawDistance(AddSettingsRow(game, 3, "Draw distance"));
    AddTrafficDensity(AddSettingsRow(game, 4, "Traffic"));
    if (aiming) AddAutoAim(AddSettingsRow(game, 5, "Auto-aim"), *aiming);

    // One manager on the card serves both volume rows, which differ in the type and the setter
    // they pass.
    auto& volumes = card.Add<LocalSoundManager>();
    AddVolume(AddSettingsRow(sound, 0, "Music"), Icon::Music, SoundType::Music, volumes,
              &LocalSoundManager::SetMusicVolume);
    AddVolume(AddSettingsRow(sound, 1, "Sound"), Icon::Sound, SoundType::Sound, volumes,
              &LocalSoundManager::SetSoundVolume);
}

namespace {

/// The card that both yes-or-no dialogs show, its Yes on the right in the accent colour.
template <class Dialog>
Dialog& AddDialogCard(Object& canvas, const std::string& name, std::optional<Icon> yesIcon) {
    // The component sits on a widget that stays on, while its Content is a page that starts off;
    // hiding the question therefore does not switch off the dialog itself. Dialog may be any class
    // with the members and click methods used here, as no common base is asked for.
    auto& dialog = AddWidget(canvas, name).Add<Dialog>();
    dialog.Content = AddPage(dialog.Host(), "Question").Host();
    Object& card = AddPanel(*dialog.Content, "Card", Centred(kCentre, {}, {900, 460}));
    dialog.HeaderText = AddLabel(card, "Header", Pinned(kTop, {0, -44}, {800, 80}), "", {54});
    dialog.HeaderContent = dialog.HeaderText->Host();
    dialog.MessageText =
        AddLabel(card, "Message", Inset(50, 180, 50, 130), "", {.Size = 40, .Tint = kDimText, .Wrap = true});

    // The back key answers No and the Enter key Yes, so both keys give an answer through the same
    // click as the buttons.
    Button& no = AnswerBackKey(AddButton(card, "No", Pinned(kBottomLeft, {50, 50}, {380, 104}), {}, "NO"));
    Button& yes =
        AnswerEnterKey(AddButton(card, "Yes", Pinned(kBottomRight, {-50, 50}, {380, 104}), yesIcon, "YES", kAccent));
    no.Clicked.Connect(dialog, &Dialog::NoClick);
    yes.Clicked.Connect(dialog, &Dialog::YesClick);
    // The Yes face is the master and the No face the slave, with colours that match how the card
    // presents them.
    dialog.m_MasterBackground = yes.Face.As<Image>();
    dialog.m_SlaveBackground = no.Face.As<Image>();
    dialog.m_MasterColor = PaletteColorOf("Accent", kAccent);
    dialog.m_SlaveColor = PaletteColorOf("Raised", kRaised);
    return dialog;
}

}  // namespace

void AddYesNoDialog(Object& canvas) {
    AddDialogCard<UniversalYesNoPanel>(canvas, "YesNo", {});
}

void AddRewardedYesNoDialog(Object& canvas) {
    auto& dialog = AddDialogCard<UniversalYesNoPanelRewarded>(canvas, "RewardedYesNo", Icon::Play);
    // The path follows the names that AddDialogCard gives to its card and button. The result is
    // used without a check, so renaming either there means changing it here too.
    dialog.YesButton = dialog.Content->FindChild("Card/Yes")->Get<Button>();
}

}  // namespace sample::ui
