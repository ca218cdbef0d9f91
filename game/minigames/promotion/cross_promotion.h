#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

/// Which of our other games the strip promotes, and how often.
class CrossPromoConfig : public Asset {
public:
    bool ShowPromo = false;
    Ref<engine::Sprite> GameIconSprite;
    std::string PromotionText = "Try our new game";
    float DurabilityOfPromo = 7;  ///< seconds shown
    float FrequencyOfPromoInMinutes = 5;
    std::string PromoLink;

    static void Describe(Description<CrossPromoConfig>& type);
};

enum class CrossPromotionPanelState { None = -1, IsHidden, IsGoingToShow, IsShown, IsGoingToHide };

/// A strip that slides down from the top of the screen now and then, and opens the promoted game when tapped.
/// It runs on real time, so it keeps moving while play is paused.
class CrossPromotionPanel : public Component {
public:
    Ref<engine::Image> imageComponent;
    Ref<engine::Label> textComponent;
    Ref<CrossPromoConfig> config;
    float animationDuration = 1;

    void GoToLink();
    void HidePromo();
    void SwitchState(CrossPromotionPanelState state);
    CrossPromotionPanelState CurrentState() const { return currentState; }

    static void Describe(Description<CrossPromotionPanel>& type);

private:
    void OnStart() override { ConfigurePanel(); }
    void OnFrame() override;
    void ConfigurePanel();
    bool CheckConfigCompleteness() const;
    void SetUpRectTransform();
    float DurationOf(CrossPromotionPanelState state) const;
    void Place();

    bool showPromo = false;
    float durabilityOfPromo = 7;
    float frequencyOfPromo = 300;  ///< seconds
    std::string promoLink;
    float timer = 0;
    float currentStateFullDuration = 0;
    CrossPromotionPanelState currentState = CrossPromotionPanelState::None;
    Ref<engine::Widget> rectTransform;
    float hideYPos = 0;
    float showYPos = 0;
};

}  // namespace game
