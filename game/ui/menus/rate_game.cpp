/*
 * Runs the star pop-up: a tapped star repaints the row at once and starts a routine that waits
 * briefly, acts on the rating and closes the pop-up.
 */
#include "game/ui/menus/rate_game.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/core/shell/constants.h"

namespace game {

ENGINE_TYPE(RateGame);

void RateGame::Describe(Description<RateGame>& type) {
    type.Field("star", &RateGame::star)
        .Field("starGold", &RateGame::starGold)
        .Field("starFail", &RateGame::starFail)
        .Field("main", &RateGame::main)
        .Method("ButtonStar", &RateGame::ButtonStar)
        .Method("OpenPopUp", &RateGame::OpenPopUp);
}

void RateGame::ShowStars(int gold) {
    for (int i = 0; i < engine::Count(star); ++i) {
        // Positions count from 0 and ratings from 1, so a rating of 3 turns positions 0 to 2 gold
        // and gives the rest starFail.
        if (const Ref<engine::Image>& image = engine::At(star, i)) image->Sprite = i < gold ? starGold : starFail;
    }
}

void RateGame::ButtonStar(int index) {
    ShowStars(index);
    StartRoutine(CloseAfterRating(index));
}

Routine RateGame::CloseAfterRating(int index) {
    co_await engine::RealSeconds(kCloseDelay);
    // Ratings of 4 and 5 set the RATE5 flag, while 1 to 3 just close the pop-up.
    if (index >= kStoreRating) {
        const std::string address = engine::Device::Link(kStoreLink);
        // A build may name no store, and the rating is kept all the same.
        if (!address.empty()) engine::Device::OpenLink(address);
        engine::Preferences::SetInt(Constants::RATE5, 1);
    }
    OpenPopUp(false);
}

void RateGame::OpenPopUp(bool open) {
    main->SetActive(open);
}

}  // namespace game
