#pragma once

#include "game/economy/shop/shop_manager.h"

namespace engine {
class Button;
}

namespace game {

/// A shop's entrance in the city: walking in opens the shop on its own part.
class OpenShop : public Component {
public:
    TypeShop typeShop = TypeShop::ALL;
    Ref<engine::Button> buttonOpenShop;  ///< its click opens the shop's screen
    Ref<Object> Effect;                  ///< the sign of the entrance, hidden while the player stands in it

    static void Describe(Description<OpenShop>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
