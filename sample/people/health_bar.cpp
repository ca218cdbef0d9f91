#include "sample/people/health_bar.h"

#include "engine/ui/world_label.h"
#include "game/actors/stats/character_stat.h"
#include "game/player/stat_displays/world_stat_bar.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

constexpr float kAboveTheFeet = 2.25f;        ///< metres
constexpr Vec3 kBarSize{0.8f, 0.09f, 0.02f};  ///< metres
constexpr float kFillInset = 0.015f;          ///< metres of the back shown round the fill
constexpr float kValueAbove = 0.16f;          ///< metres
constexpr float kValueSize = 0.14f;           ///< metres
/// Often enough for the bar to keep facing a turning camera.
constexpr float kRedrawSeconds = 0.1f;

}  // namespace

void AddHealthBar(Object& person, game::CharacterStat& health) {
    Object& bar = person.CreateChild("HealthBar");
    bar.SetLocalPosition({0, kAboveTheFeet, 0});

    AddModel(bar.CreateChild("Back"), SharedMesh("People/HealthBarBack", [](MeshBuilder& mesh) {
                 mesh.Paint(palette::kBlack).Box({}, kBarSize);
             }));
    // The fill grows from the bar's left end, so its pivot sits there.
    Object& fill = bar.CreateChild("Fill");
    fill.SetLocalPosition({-kBarSize.x / 2 + kFillInset, 0, -kBarSize.z});
    const Vec3 fillSize{kBarSize.x - 2 * kFillInset, kBarSize.y - 2 * kFillInset, kBarSize.z};
    AddModel(fill.CreateChild("Strip"), SharedMesh("People/HealthBarFill", [&](MeshBuilder& mesh) {
                 mesh.Paint(palette::kRed).Box({fillSize.x / 2, 0, 0}, fillSize);
             }));
    Object& value = bar.CreateChild("Value");
    value.SetLocalPosition({0, kValueAbove, 0});
    auto& label = value.Add<engine::WorldLabel>();
    label.FontSize = kValueSize;
    label.Color = palette::kWhite;

    auto& display = bar.Add<game::WorldStatBar>();
    display.SpriteFrontTrf = fill;
    display.TextMesh = label;
    display.DoSlowUpdate = true;
    display.SlowUpdateRate = kRedrawSeconds;
    health.StatDisplay = display;
}

}  // namespace sample
