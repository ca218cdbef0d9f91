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
    {"Right mouse", "Look"},
    {"Shift", "Sprint"},
    {"Space", "Jump, climb"},
    {"C", "Crouch"},
    {"E", "Get in or out"},
    {"Esc", "Pause, back"},
    {"F", "Attack"},
    {"X", "Super kick"},
    {"Q", "Weapons"},
    {"R", "Rope"},
    {"V", "Fly"},
    {"← ↑ ↓ →", "Turn the camera"},
    {"F12", "Screenshot"},
};

constexpr int kRows = 7;
constexpr Vec2 kCell{500, 76};
constexpr float kKeyWidth = 170;

}  // namespace

void AddKeyLegend(Object& page, Vec2 offset) {
    Object& card = AddCard(page, {1120, 200 + kRows * kCell.y}, "CONTROLS", Icon::Grid, offset);
    for (int i = 0; i < Count(kKeyUses); ++i) {
        const int column = i / kRows, row = i % kRows;
        const auto [keys, action] = kKeyUses[i];
        Object& cell =
            AddWidget(card, action, Pinned(kTopLeft, {56 + column * (kCell.x + 16), -160 - row * kCell.y}, kCell));
        AddText(AddPanel(cell, "Key", Pinned(kLeft, {}, {kKeyWidth, 60}), kWell), "Name", Filling(10), keys,
                {28, kAccent});
        AddText(cell, "Action", Inset(kKeyWidth + 20, 0, 0, 0), action, {32, kText, kLeft});
    }
}

}  // namespace sample::ui
