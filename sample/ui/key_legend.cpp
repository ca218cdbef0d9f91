/*
 * Lays out a fixed table of keys and their actions on a card, filling the first column from top to
 * bottom and then the second. The row count, the cell's height and the key's height follow from
 * the table's length and the list's fixed height, so a new entry needs no other change.
 */
#include "sample/ui/key_legend.h"

#include "sample/ui/pages.h"

namespace sample::ui {
namespace {

struct KeyUse {
    const char* keys;
    const char* action;
};

constexpr KeyUse kKeyUses[] = {
    {"W A S D", "Move, drive"},
    {"← ↑ ↓ →", "Look"},
    {"Right mouse", "Hold to look"},
    {"Left mouse", "Attack, looking"},
    {"F", "Attack"},
    {"Shift", "Sprint"},
    {"Space", "Jump, climb"},
    {"C", "Crouch"},
    {"X", "Super kick"},
    {"R", "Rope, radio"},
    {"V", "Fly"},
    {"T G K J L", "Skills"},
    {"Y, U", "Robot: car, eyes"},
    {"Q, 0 - 9", "Weapons"},
    {"H", "Health kit"},
    {"B", "Body armour"},
    {"E", "Get in or out"},
    {"M", "Metro"},
    {"Enter", "Confirm"},
    {"Esc", "Pause, back"},
    {"F12", "Screenshot"},
};

/// Two columns, however many keys there are.
constexpr int kRows = (std::ssize(kKeyUses) + 1) / 2;
/// Low enough that the card leaves the pause page's corner buttons clear.
constexpr float kListHeight = 600;
// The 21 entries give 11 rows of 600 / 11, about 54.5 each; more entries make the rows lower, not
// the card taller.
constexpr Vec2 kCell{500, kListHeight / kRows};
constexpr Vec2 kKeySize{170, kCell.y - 4};

}  // namespace

void AddKeyLegend(Object& page, Vec2 offset) {
    Object& card = AddCard(page, {1120, 200 + kListHeight}, "CONTROLS", Icon::Grid, offset);
    for (int i = 0; i < Count(kKeyUses); ++i) {
        // Entry 11 opens the second column: 11 / 11 = 1 and 11 % 11 = 0, which puts it at 56 + 516
        // = 572.
        const int column = i / kRows, row = i % kRows;
        const auto [keys, action] = kKeyUses[i];
        Object& cell =
            AddWidget(card, action, Pinned(kTopLeft, {56 + column * (kCell.x + 16), -160 - row * kCell.y}, kCell));
        AddText(AddPanel(cell, "Key", Pinned(kLeft, {}, kKeySize), kWell), "Name", Filling(10), keys, {28, kAccent});
        AddText(cell, "Action", Inset(kKeySize.x + 20, 0, 0, 0), action, {32, kText, kLeft});
    }
}

}  // namespace sample::ui
