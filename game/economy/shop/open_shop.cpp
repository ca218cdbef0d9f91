/*
 * Opens the shop when the player's body enters a trigger, and hides the entrance effect until the
 * body leaves. Colliders for which no CharacterSensor is found are ignored both ways.
 */
#include "game/economy/shop/open_shop.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/player/sensors/character_sensor.h"

namespace game {
namespace {

bool IsThePlayersBody(const engine::Collider& other) {
    return static_cast<bool>(other.Host().Find<CharacterSensor>());
}

}  // namespace

ENGINE_TYPE(OpenShop);

void OpenShop::Describe(Description<OpenShop>& type) {
    type.Field("typeShop", &OpenShop::typeShop)
        .Field("buttonOpenShop", &OpenShop::buttonOpenShop)
        .Field("Effect", &OpenShop::Effect);
}

void OpenShop::OnTriggerEnter(engine::Collider& other) {
    if (!IsThePlayersBody(other)) return;
    // Stored before the click, so that whatever the click opens already finds this entrance's
    // type.
    ShopManager::Instance()->currentTypeShop = typeShop;
    if (buttonOpenShop) buttonOpenShop->Click();
    if (Effect) Effect->SetActive(false);
}

void OpenShop::OnTriggerExit(engine::Collider& other) {
    if (IsThePlayersBody(other) && Effect) Effect->SetActive(true);
}

}  // namespace game
