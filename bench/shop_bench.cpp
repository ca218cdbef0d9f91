// Opening the shop from the menu, and storing a purchase.

#include <algorithm>
#include <filesystem>

#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/ui/button.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/remote_config_control.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;

constexpr int kRounds = 7;
constexpr int kPurchases = 50;
constexpr float kPatience = 5;  ///< seconds for the page to show

class ShopRun {
public:
    // The folder is made first, because Options reads its path to set up the app.
    ShopRun() : data_(FreshDataFolder("shop")), app_(Options(data_)) {
        AsAReturningPlayer();
        app_.LoadFirstScene();
        app_.RunFrame();
        RemoteConfigControl::Instance()->fullads_enable = 0;
    }

    ~ShopRun() { std::filesystem::remove_all(data_); }

    /// From the press of the menu's shop button to the end of the frame that first draws the page.
    double OpenSeconds() {
        // The fastest round counts, so a round slowed by other work on the machine does not raise
        // the figure.
        double best = kInfinity;
        for (int round = 0; round < kRounds; ++round) {
            // Pausing stays outside the timed part, which starts with the press of the shop
            // button.
            Press("MenuButtons/Pause");
            best = std::min(best, SecondsOf([&] {
                                Press("PausePage/Shop");
                                // Press has already run one frame, so a page that shows at once
                                // skips this loop. The wait adds up frame lengths and not real
                                // time, so the limit is a number of frames however slowly they
                                // run.
                                for (float waited = 0; !FindObject("ShopPage"); waited += Runtime::kFrameSeconds) {
                                    if (waited > kPatience) throw Error("the shop's page never opened");
                                    app_.RunFrame();
                                }
                            }));
            // Closes the page and resumes the game, so that the next round starts from the same
            // menu.
            Press("Back");
            Press("PausePage/Resume");
        }
        return best;
    }

    /// One purchase of a health kit, from the charge to the commit of the profile.
    double PurchaseSeconds() {
        GameItem& kit = *FindInScenes<GameItemHealth>(Search::IncludeInactive);
        // Set once, before the timing, so that the charges of all 50 purchases come out of a full
        // purse.
        PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue);
        double best = kInfinity;
        for (int round = 0; round < kPurchases; ++round) {
            best = std::min(best, SecondsOf([&] { ShopManager::Instance()->Buy(kit, 0); }));
        }
        return best;
    }

private:
    static AppOptions Options(const std::filesystem::path& data) {
        const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Game", "--seed=1"};
        AppOptions options = *AppOptions::Parse("Uptown", std::size(arguments), arguments);
        options.DataFolder = data.string();
        return options;
    }

    void Press(std::string_view path) {
        // The path must name an object that exists at this moment and has a button. The frame
        // after the click lets the game act on it before the next press.
        FindObject(path)->Get<Button>().Click();
        app_.RunFrame();
    }

    // Must stay above app_: members are initialized in the order of their declaration, and app_ is
    // built from this path.
    std::filesystem::path data_;
    App app_;
};

Figures MeasureShop() {
    ShopRun run;
    const double open = run.OpenSeconds();
    return {{"shop_open_ms", 1000 * open}, {"purchase_commit_ms", 1000 * run.PurchaseSeconds()}};
}

const Measurement kShop({"shop_open_ms", "purchase_commit_ms"}, MeasureShop);

}  // namespace
}  // namespace bench
