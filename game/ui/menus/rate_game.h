#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The five-star rating pop-up: four stars or more lead to the store's page, and it is not asked again.
class RateGame : public Component {
public:
    static constexpr int kStars = 5;
    static constexpr int kStoreRating = 4;      ///< stars from which the store's page opens
    static constexpr float kCloseDelay = 0.2f;  ///< real seconds
    /// The name under which the settings give the store's page of the app.
    static constexpr std::string_view kStoreLink = "StorePage";

    std::vector<Ref<engine::Image>> star;
    Ref<engine::Sprite> starGold;
    Ref<engine::Sprite> starFail;
    Ref<Object> main;  ///< the pop-up

    /// The star buttons pass their number, from 1 to 5.
    void ButtonStar(int index);
    void OpenPopUp(bool open);

    static void Describe(Description<RateGame>& type);

private:
    void OnStart() override { ShowStars(0); }
    void ShowStars(int gold);
    Routine CloseAfterRating(int index);
};

}  // namespace game
