/*
 * Builds the dialog card with its portrait, speaker's name, line and continue button, and gives
 * them to a DialogManager. The manager lives on the canvas's parent and not on the page, and it
 * also gets the painted portraits and the sample's dialogs. Continue, by click or enter key, is
 * the one input wired to it. The scenes must already hold a PlayerDieManager whose links are
 * filled in.
 */
#include "sample/ui/dialog_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localized_text.h"
#include "game/player/death/player_die_manager.h"
#include "game/quests/dialogs/dialog_manager.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCardSize{1500, 360};
constexpr float kPanelBottom = 60;
constexpr float kPortrait = 260;

/// How each speaker looks: skin, hair and shirt.
struct Looks {
    Color Skin, Hair, Shirt;
};

// Ordered by the values of nameQwestNP, counted from zero: AddDialogPanel turns each index into a
// speaker by a cast. A new speaker needs its row at the matching place, or faces and names drift
// apart.
constexpr Looks kPortraits[] = {
    {Color::Hex(0xC98B5E), Color::Hex(0x2B1B12), Color::Hex(0x3F7BD9)},  // Curtis
    {Color::Hex(0xE8C39E), Color::Hex(0x111111), Color::Hex(0xD9453F)},  // Chan
    {Color::Hex(0xF1CDB0), Color::Hex(0xD9A441), Color::Hex(0x8E5BD9)},  // Trisha
    {Color::Hex(0xE3B991), Color::Hex(0x3A2A20), Color::Hex(0x3FAE6A)},  // Lee
    {Color::Hex(0x8D5A3B), Color::Hex(0x1A1411), Color::Hex(0xE0A43A)},  // Jackson
    {Color::Hex(0xD8B08C), Color::Hex(0x202020), Color::Hex(0x202833)},  // Agent
};

Ref<Sprite> Portrait(nameQwestNP speaker, const Looks& looks) {
    // The shapes are painted in turn, shirt first and eyes last, so that each lies over those
    // before it. The hair is a disc from 42 to 94 in height with everything below 62 cut away,
    // which keeps it off the eyes, whose tops are at 61.2.
    return PaintedSprite("UI/Portraits/" + EnumName(speaker), 128, 128, [&](Painter& painter) {
        painter.Fill(Shape::Box({14, -20}, {86, 34}, 30), looks.Shirt)
            .Fill(Shape::Disc({50, 58}, 25), looks.Skin)
            .Fill(Shape::Disc({50, 68}, 26) - Shape::Box({20, 20}, {80, 62}), looks.Hair)
            .Fill(Shape::Disc({41, 58}, 3.2f), kInk)
            .Fill(Shape::Disc({59, 58}, 3.2f), kInk);
    });
}

/// Each speaker's name is said as it is, in every language.
std::vector<Dialog> SampleDialogs() {
    // The names come from kDialogNames in the same order, because a dialog is played by its index
    // there. Each replic is a speaker and a line.
    return {
        {.DialogName = kDialogNames[0],
         .Replics = {{"Curtis", "Welcome to Uptown, kid. Keep your head down."},
                     {"Chan", "Don't listen to him. This city pays those who work."},
                     {"Curtis", "Then go and earn it."}}},
        {.DialogName = kDialogNames[1], .Replics = {{"Chan", "I have a job for you. Fast, clean, no questions."}}},
        {.DialogName = kDialogNames[2],
         .Replics = {{"Trisha", "Nice work. The money is yours."}, {"Agent", "We are watching you."}}},
    };
}

}  // namespace

void AddDialogPanel() {
    Animator& page = AddPage(GameCanvas(), "DialogPanel", Color::Clear());
    Object& card = AddPanel(page.Host(), "Card", Pinned(kBottom, {0, kPanelBottom}, kCardSize));
    Image& portrait =
        AddImage(card, "Portrait", Pinned(kLeft, {40, 0}, {kPortrait, kPortrait}), nullptr, Color::White());
    portrait.KeepAspect = true;

    // The portrait with 40 on either side: 40 + 260 + 40 = 340. That leaves the name 1500 - 340 -
    // 40 = 1120 of width.
    const float textLeft = 40 + kPortrait + 40;
    Label& actor = AddLabel(card, "Actor", Pinned(kTopLeft, {textLeft, -30}, {kCardSize.x - textLeft - 40, 60}), "",
                            {.Size = 44, .Tint = kAccent, .Alignment = kLeft});
    // The insets keep the line off its neighbours: 120 from below clears the button, which reaches
    // 24 + 84 = 108, and 100 from above clears the name, which ends at 90.
    Label& line =
        AddLabel(card, "Line", Inset(textLeft, 120, 40, 100), "", {.Size = 38, .Alignment = kTopLeft, .Wrap = true});
    Button& next = AnswerEnterKey(
        AddButton(card, "Continue", Pinned(kBottomRight, {-30, 24}, {300, 84}), Icon::Play, "CONTINUE", kAccent));

    // The manager stays on, so that its routine goes on while the panel is hidden between dialogs.
    auto& dialogs = GameCanvas().Parent()->Add<DialogManager>();
    dialogs.DialogPanel = page;
    dialogs.DialogText = line;
    dialogs.ActorText = actor;
    dialogs.avatarCharacter = portrait;
    dialogs.MenuManager = FindInScenes<PlayerDieManager>()->Links.MenuManager;
    // Filled from zero without gaps, so a speaker's enum value is also the index of the portrait
    // in the list.
    for (int index = 0; index < Count(kPortraits); ++index) {
        dialogs.listAvatarCharacter.push_back(Portrait(static_cast<nameQwestNP>(index), At(kPortraits, index)));
    }
    dialogs.Dialogs = SampleDialogs();
    next.Clicked.Connect(dialogs, &DialogManager::Continue);
}

}  // namespace sample::ui
