/*
 * Draws a gauge of fixed pixel size at a corner given as fractions of the screen, first the empty
 * picture and then the full one over its lower part. With a Character set, Draw overwrites the
 * value from SetHealth before it uses it.
 */
#include "game/player/stat_displays/health_bar.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui.h"
#include "game/actors/damage/hit_entity.h"

namespace game {
namespace {

constexpr Vec2 kSize{50, 200};  ///< pixels
constexpr float kFullHealth = 100;
constexpr float kSliver = 0.1f;
constexpr float kEmptyMargin = 5;  ///< pixels

}  // namespace

ENGINE_TYPE(HealthBar);

void HealthBar::Describe(Description<HealthBar>& type) {
    type.Field("PosX", &HealthBar::PosX)
        .Field("PosY", &HealthBar::PosY)
        .Field("HealthBarFull", &HealthBar::HealthBarFull)
        .Field("HealthBarEmpty", &HealthBar::HealthBarEmpty)
        .Field("Character", &HealthBar::Character)
        .Field("health", &HealthBar::health)
        .Method("SetHealth", &HealthBar::SetHealth);
}

void HealthBar::SetHealth(float value) {
    // A negative value becomes the sliver of 0.1, while 0 itself stays 0.
    health = value < 0 ? kSliver : value;
}

void HealthBar::OnEnable() {
    ListenWhileEnabled(engine::Gui::Pass(), &HealthBar::Draw);
}

void HealthBar::Draw() {
    if (Character) SetHealth(kFullHealth * Character->Health.Current / Character->Health.Max);
    const Vec2 corner = Scale(engine::Screen::Size(), {PosX, PosY});
    const float fraction = health / kFullHealth;
    // The margin shrinks as health rises and is gone at 100. It is dropped at the sliver too,
    // where the filled part is only 0.2 pixels high.
    const float margin = health > kSliver ? std::max(0.f, kEmptyMargin * (1 - fraction)) : 0;
    engine::Gui::Picture({corner.x, corner.y, kSize.x, kSize.y}, *HealthBarEmpty);
    // The top edge moves down by the missing share, so that the bar empties from above. At 50
    // health it starts 100 pixels down and is 97.5 high: half of 200 less a margin of 2.5.
    engine::Gui::Picture({corner.x, corner.y + kSize.y * (1 - fraction), kSize.x, kSize.y * fraction - margin},
                         *HealthBarFull);
}

}  // namespace game
