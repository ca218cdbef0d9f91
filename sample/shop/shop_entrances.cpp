/*
 * Places two walk-in shop entrances in the city and a trigger at the start that enables them. Each
 * entrance has a trigger box, a component that knows its part of the shop and the HUD's shop
 * button, and a visible mark, and it is added to the shop manager's list. The shop manager and the
 * HUD with that button must already exist, because both are looked up before anything is built.
 */
#include "sample/shop/shop_entrances.h"

#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "game/economy/shop/open_shop.h"
#include "game/ui/effects/rotate.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/ui/hud_frame.h"

namespace sample {
namespace {

struct Entrance {
    const char* Name;
    Vec3 Position;
    TypeShop Part;
};

/// Beside the start, on the pavement west of the walking line.
constexpr Entrance kEntrances[] = {
    {"GunShop", {11, places::kPavement, -228}, TypeShop::Weapon},
    {"Outfitter", {11, places::kPavement, -234}, TypeShop::Clothes_Accessory},
};
// The mark's disc has a radius of 1.1, half of this width, so it touches the sides of the trigger;
// change the two together.
constexpr Vec3 kDoorSize{2.2f, 2, 2.2f};
constexpr float kStartRadius = 4;  ///< leaving it shows the entrances
// The post ends at 2.4 and the sign is 0.5 tall, so it reaches from 2.35 to 2.85 and overlaps the
// post by 5 cm.
constexpr float kSignHeight = 2.6f;

Mesh& EntranceMark() {
    return SharedMesh("ShopEntrance", [](MeshBuilder& mesh) {
        mesh.Paint(palette::kGold).Disc({0, 0.03f, 0}, 1.1f, 24, 0.85f);
        mesh.Paint(palette::kGold).Cylinder({0, 0, 0}, {0, 2.4f, 0}, 0.06f);
    });
}

/// The sign on top of the post, which spins to catch the eye.
Mesh& EntranceSign() {
    return SharedMesh("ShopEntranceSign", [](MeshBuilder& mesh) {
        mesh.Paint(palette::kYellow).Box({}, {0.9f, 0.5f, 0.08f});
    });
}

}  // namespace

void AddShopEntrances() {
    ShopManager& shop = *FindInScenes<ShopManager>();
    const Ref<Button> opener = ui::Sheet(ui::HudSheet::Displays).FindChild("MenuButtons/Shop")->Find<Button>();
    Object& root = Object::Create("ShopEntrances");
    for (const auto& [name, position, part] : kEntrances) {
        Object& door = root.CreateChild(name, position);
        door.SetLayer(layers::kIgnoreRays);
        auto& trigger = door.Add<BoxCollider>();
        // Raised by half its height, the box spans 0 to 2 m above the pavement instead of sinking
        // halfway into it.
        trigger.SetCenter(Vec3::Up() * (kDoorSize.y / 2));
        trigger.SetSize(kDoorSize);
        trigger.SetTrigger(true);
        auto& entrance = door.Add<OpenShop>();
        entrance.typeShop = part;
        entrance.buttonOpenShop = opener;
        Object& mark = door.CreateChild("Mark");
        AddModel(mark, EntranceMark());
        // The sign is an object of its own so that it can spin while the post and the disc stand
        // still.
        Object& sign = mark.CreateChild("Sign", Vec3::Up() * kSignHeight);
        AddModel(sign, EntranceSign());
        sign.Add<Rotate>().ball = true;
        // The mark includes the sign but not the trigger, so hiding the effect leaves the trigger
        // in place.
        entrance.Effect = mark;
        shop.PointToOpenShop.push_back(door);
    }

    // Until a tutorial leads into the game, arriving at the start opens the city's shops.
    Object& start = root.CreateChild("Start", places::kStart.Position);
    start.SetLayer(layers::kIgnoreRays);
    auto& area = start.Add<SphereCollider>();
    area.SetRadius(kStartRadius);
    area.SetTrigger(true);
    // The value true is bound to the connection, so each character that enters sends the same
    // state and a repeated visit asks for nothing new.
    start.Add<TriggerPoint>().m_OnCharacterEnter.Connect(shop, &ShopManager::SetStatePointToOpenShop, true);
}

}  // namespace sample
