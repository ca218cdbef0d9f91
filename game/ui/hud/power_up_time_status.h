// The HUD's strip of running power-ups.
#pragma once

#include <map>

#include "engine/ui/pointer.h"
#include "game/core/pools/initable.h"
#include "game/core/pools/use_state.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace engine {
class GridLayout;
class Image;
class Label;
}  // namespace engine

namespace game {

class GameItemPowerUp;

/// Shows one power-up's icon and the time that it has left.
class PowerUpTimeStatusItem : public Component, public engine::PointerClickHandler, public IInitable, public IUseState {
public:
    Ref<engine::Image> ShowedImage;
    Ref<engine::Image> Filler;  ///< grows as the time runs out
    Ref<engine::Label> TimerText;
    bool ShowDescriptionOnClick = false;

    /// Shows that power-up from now on.
    void Init(GameItemPowerUp& powerUp);
    /// A pooled row starts each use from what the last one's end left it: nothing.
    void Init() override {}
    /// Forgets the power-up that it showed.
    void DeInit() override { use_ = {}; }
    void OnPointerClick(const engine::Pointer&) override;

    Note NoteUse() const override { return NoteOf(*this, &PowerUpTimeStatusItem::use_); }

    static void Describe(Description<PowerUpTimeStatusItem>& type);

private:
    void OnFrame() override;
    int WholeSeconds() const { return std::max(engine::ToInt(use_.RemainingTime), 0); }

    /// What one use of the row shows, and none passes on to the next.
    struct Use {
        Ref<GameItemPowerUp> PowerUp;
        float RemainingTime = 0;  ///< runs smoothly between the power-up's own steps

        bool operator==(const Use&) const = default;
    };

    Use use_;
};

/// Keeps a pooled status item for each running power-up, and is as wide as they need.
class PowerUpTimeStatusPanel : public Component {
public:
    Ref<Object> ContentContainer;
    Ref<PowerUpTimeStatusItem> StatusItemPrefab;
    Ref<engine::GridLayout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;  ///< its width in heights, beyond one for each item
    int MaxShowedItemsCount = 0;         ///< 0 is no limit
    int MinRemainingDurationToShow = 0;  ///< those with more seconds left wait; 0 shows all

    static void Describe(Description<PowerUpTimeStatusPanel>& type);

private:
    void OnEnable() override { Check(); }
    void OnStep() override { ticker_.ProceedOnFixedUpdate(); }

    void Check();
    bool HasPlaceFor(const GameItemPowerUp& powerUp) const;
    void FitToItems() const;

    static constexpr float kCheckPeriod = 2;  ///< seconds

    std::map<Ref<GameItemPowerUp>, Ref<PowerUpTimeStatusItem>> items_;
    SlowUpdateProc ticker_{[this] { Check(); }, kCheckPeriod};
};

}  // namespace game
