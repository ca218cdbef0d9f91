/*
 * Fills the item folders and the shop's entry lists from preview models, sprites and templates, in
 * steps that are called one by one. The steps share folderObjects, one working set per item
 * folder, matched to the folders by position. LoadFolderModel comes first, since it empties the
 * whole list; LoadData_GameItem and LoadDataShopItem then collect what the scene already holds,
 * and the Process steps create or update from that. Names join the parts: model, item, sprite and
 * shop entry belong together when their names agree. TestItemSystem, apart from this, lists and
 * empties the item registry.
 */
#include "game/tools/items/tool_update.h"

#include <array>

#include "engine/base/error.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/json.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_item.h"
#include "game/kit/activable_image.h"

namespace game {
namespace {

/// GetVariables' answers for the types 0 to 14.
constexpr std::array kVariables = {0, 0, 0, 0, 0, 1, 2, 3, 3, 4, 5, 6, 6, 6, 7};
// GetVariables' answer for a type outside the table, whose own values end at 7.
constexpr int kUnknownVariables = 999;

/// A shop entry's children: the icon and the sale badge.
constexpr int kIconChild = 1;
// Children count from 0, so an entry needs at least three of them to have a sale badge.
constexpr int kSaleChild = 2;

// "Icons/Axe" gives "Axe". Without a slash rfind returns npos, and adding 1 wraps it to 0, so the
// whole path comes back.
std::string LastPart(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// The sprite of the list whose resource is named so; the last one wins.
Ref<engine::Sprite> SpriteNamed(const std::vector<Ref<engine::Sprite>>& sprites, std::string_view name) {
    Ref<engine::Sprite> found;
    for (const Ref<engine::Sprite>& sprite : sprites) {
        // The search goes on after a match, which is what lets a later sprite replace an earlier
        // one of the same name.
        if (sprite && LastPart(sprite->ResourcePath()) == name) found = sprite;
    }
    return found;
}

/// The image on an entry's child; the entry must have that child, and the child an image.
engine::Image& ImageOn(const ShopItem& entry, int child) {
    const Object& host = entry.Host();
    // The count is checked before Child is asked for; the error names the entry, so that the
    // faulty one can be found in the scene.
    if (host.ChildCount() <= child) {
        throw engine::Error("{} has {} children, and no child {} for its image", host.Path(), host.ChildCount(), child);
    }
    const Ref<engine::Image> image = host.Child(child).Find<engine::Image>();
    if (!image) throw engine::Error("{} has no image", host.Child(child).Path());
    return *image;
}

}  // namespace

ENGINE_TYPE(Tool_Update);
ENGINE_TYPE(TestItemSystem);

void GameItemData::Describe(engine::Description<GameItemData>& type) {
    type.Field("type_ItemsTypes", &GameItemData::type_ItemsTypes)
        .Field("isDivision_Bool", &GameItemData::isDivision_Bool)
        .Field("hideInShop_Bool", &GameItemData::hideInShop_Bool)
        .Field("price", &GameItemData::price)
        .Field("gemPrice_Bool", &GameItemData::gemPrice_Bool)
        .Field("AdsPrice_Bool", &GameItemData::AdsPrice_Bool)
        .Field("reward", &GameItemData::reward)
        .Field("instantEquip_Bool", &GameItemData::instantEquip_Bool)
        .Field("Name", &GameItemData::Name)
        .Field("MaxAmount", &GameItemData::MaxAmount)
        .Field("PerStackAmount", &GameItemData::PerStackAmount)
        .Field("Description", &GameItemData::Description)
        .Field("playerLvl", &GameItemData::playerLvl)
        .Field("VipLvl", &GameItemData::VipLvl)
        .Field("type_PreviewCameraPositions", &GameItemData::type_PreviewCameraPositions)
        .Field("AdditionalCameraDistance", &GameItemData::AdditionalCameraDistance)
        .Field("type_PreviewDummyPositions", &GameItemData::type_PreviewDummyPositions)
        .Field("type_PreviewItemPositions", &GameItemData::type_PreviewItemPositions)
        .Field("type_PreviewAnimType", &GameItemData::type_PreviewAnimType);
}

void GameItemList::Describe(Description<GameItemList>& type) {
    type.Field("gameItemList", &GameItemList::gameItemList);
}

void FolderObject::Describe(Description<FolderObject>& type) {
    type.Field("listPreviewModelResources", &FolderObject::listPreviewModelResources)
        .Field("ListGameItem", &FolderObject::ListGameItem)
        .Field("shopItems", &FolderObject::shopItems);
}

void Tool_Update::Describe(Description<Tool_Update>& type) {
    type.Field("createNewObject", &Tool_Update::createNewObject)
        .Field("createUIObject", &Tool_Update::createUIObject)
        .Field("textJson", &Tool_Update::textJson)
        .Field("iconSale", &Tool_Update::iconSale)
        .Field("gameItemList", &Tool_Update::gameItemList)
        .Field("Gameobject_ItemManager", &Tool_Update::Gameobject_ItemManager)
        .Field("UI_ItemManager", &Tool_Update::UI_ItemManager)
        .Field("gameItemToSpawn", &Tool_Update::gameItemToSpawn)
        .Field("shopItemToSpawn", &Tool_Update::shopItemToSpawn)
        .Field("listAvatarModel", &Tool_Update::listAvatarModel)
        .Field("listGameItemTypes", &Tool_Update::listGameItemTypes)
        .Field("folderObjects", &Tool_Update::folderObjects)
        .Field("targetList", &Tool_Update::targetList)
        .Field("sourceList", &Tool_Update::sourceList)
        .Method("ClearData_GameItem", &Tool_Update::ClearData_GameItem)
        .Method("LoadFolderModel", &Tool_Update::LoadFolderModel)
        .Method("Process_GameItem", &Tool_Update::Process_GameItem)
        .Method("LoadSpite", &Tool_Update::LoadSpite)
        .Method("SetAvatarGameItem", &Tool_Update::SetAvatarGameItem)
        .Method("LoadData_GameItem", &Tool_Update::LoadData_GameItem)
        .Method("ClearData_ShopItem", &Tool_Update::ClearData_ShopItem)
        .Method("LoadDataShopItem", &Tool_Update::LoadDataShopItem)
        .Method("ProcessShopItem", &Tool_Update::ProcessShopItem)
        .Method("SetIconSale", &Tool_Update::SetIconSale)
        .Method("ReadDataJSON", &Tool_Update::ReadDataJSON)
        .Method("ReferenceTransform", &Tool_Update::ReferenceTransform);
}

// Keeps what stands before the first space: "Axe 01" gives "Axe", and a name without a space stays
// whole. Models that differ only after the space therefore share one item.
std::string Tool_Update::ItemName(std::string_view modelName) {
    return std::string(modelName.substr(0, modelName.find(' ')));
}

// The folders come in the order of listGameItemTypes, not in that of the container: types A, B
// over children B, A give A, B. Callers use the position in this result as the index into
// folderObjects. It agrees with LoadFolderModel's only while each listed type has exactly one
// child of its name, because a missing folder moves the later ones up and a second one moves them
// down.
std::vector<Ref<Object>> Tool_Update::Folders(const Ref<Object>& container, std::string_view what) const {
    if (!container) throw engine::Error("{} has no {}", Host().Path(), what);
    std::vector<Ref<Object>> folders;
    for (const GameItemTypes kind : listGameItemTypes) {
        for (const Ref<Object>& child : container->Children()) {
            if (child->Name() == engine::EnumName(kind)) folders.push_back(child);
        }
    }
    return folders;
}

// Gives, for each shop folder, the first child of its first child, the object that holds the
// entries. The order is that of Folders, so positions match folderObjects here too. One folder
// without that structure stops the whole call.
std::vector<Ref<Object>> Tool_Update::EntryLists() const {
    std::vector<Ref<Object>> lists;
    for (const Ref<Object>& folder : Folders(UI_ItemManager, "shop container")) {
        // The second test asks for Child(0), so the first must come before it.
        if (folder->ChildCount() == 0 || folder->Child(0).ChildCount() == 0) {
            throw engine::Error("{} needs a list with a content to hold its entries", folder->Path());
        }
        lists.push_back(folder->Child(0).Child(0));
    }
    return lists;
}

// Throws where the loading steps would add a set: a step that works on loaded data has nothing to
// do with an empty one. The reference holds only until folderObjects is cleared or grows.
FolderObject& Tool_Update::EntryAt(size_t position) {
    if (position >= folderObjects.size()) {
        throw engine::Error("folder {} has no working set: load the folders first", position);
    }
    return folderObjects[position];
}

// Destroys the items in the folders but leaves ListGameItem as it was. Run LoadData_GameItem
// afterwards, so that the later steps do not work from the old references.
void Tool_Update::ClearData_GameItem() {
    for (const Ref<Object>& folder : ItemFolders()) {
        for (const Ref<Object>& child : folder->Children()) child->DestroyNow();
    }
}

void Tool_Update::LoadFolderModel() {
    // This drops the collected items and shop entries along with the models, so both LoadData
    // steps have to be run again after it.
    folderObjects.clear();
    for (const GameItemTypes kind : listGameItemTypes) {
        // A type gets its set even when its folder holds no models; otherwise the sets after it
        // would slip by one position.
        FolderObject& entry = folderObjects.emplace_back();
        const std::string folder = fmt::format("{}/{}", kPreviewModels, engine::EnumName(kind));
        for (const std::string& path : engine::Resources::InFolder(folder)) {
            if (const Ref<Object> model = engine::Resources::Find<Object>(path)) {
                entry.listPreviewModelResources.push_back(model);
            }
        }
    }
}

// Has two modes. With createNewObject it copies the template for each model that has no item yet;
// without it, it ties the models to the items already there. The creating pass does not set
// PreviewModel, so a second pass with the switch off is needed for that.
void Tool_Update::Process_GameItem() {
    if (createNewObject && !gameItemToSpawn) throw engine::Error("{} has no item to copy", Host().Path());
    const auto folders = ItemFolders();
    for (size_t position = 0; position < folders.size(); ++position) {
        Object& folder = *folders[position];
        FolderObject& entry = EntryAt(position);
        for (const Ref<Object>& model : entry.listPreviewModelResources) {
            const std::string name = ItemName(model->Name());
            const auto isNamed = [&](const Ref<GameItem>& item) { return item && item->Host().Name() == name; };
            if (createNewObject) {
                // Looks in ListGameItem, not in the folder itself, so LoadData_GameItem must have
                // run or existing items are made a second time. Items made in this pass are in the
                // list as well: of "Axe 01" and "Axe 02" only the first makes an "Axe".
                if (std::ranges::any_of(entry.ListGameItem, isNamed)) continue;
                GameItemWeapon& item = engine::CloneWith(*gameItemToSpawn, folder);
                item.Host().SetName(name);
                Log::Info("{}", name);
                entry.ListGameItem.push_back(item);
                continue;
            }
            for (const Ref<GameItem>& item : entry.ListGameItem) {
                // When several models shorten to the same name, the last one stays.
                if (isNamed(item)) item->PreviewVariables.PreviewModel = model;
                item->ShopVariables.Name = item->Host().Name();
            }
        }
    }
}

// Adds to listAvatarModel without emptying it, so sprites put there beforehand stay. As
// SpriteNamed takes the last match, a sprite loaded here wins over an earlier one of the same
// name.
void Tool_Update::LoadSpite() {
    for (const std::string& path : engine::Resources::InFolder(kAvatars)) {
        if (const Ref<engine::Sprite> sprite = engine::Resources::Find<engine::Sprite>(path)) {
            listAvatarModel.push_back(sprite);
        }
    }
}

// Needs the sprites of LoadSpite and the items of LoadData_GameItem. An item without a sprite of
// its name keeps the icon it had, and its name goes to the log.
void Tool_Update::SetAvatarGameItem() {
    const size_t count = ItemFolders().size();
    for (size_t position = 0; position < count; ++position) {
        for (const Ref<GameItem>& item : EntryAt(position).ListGameItem) {
            if (const Ref<engine::Sprite> icon = SpriteNamed(listAvatarModel, item->Host().Name())) {
                item->ShopVariables.ItemIcon = icon;
            } else {
                Log::Info("item weapon name : {}", item->Host().Name());
            }
        }
    }
}

// Rebuilds only the item lists from the scene; models and shop entries in the same sets are kept,
// so it can be repeated after changes in the folders.
void Tool_Update::LoadData_GameItem() {
    for (FolderObject& entry : folderObjects) entry.ListGameItem.clear();
    const auto folders = ItemFolders();
    for (size_t position = 0; position < folders.size(); ++position) {
        // The entry of the folder's own position is filled, so that the steps after this one find their items.
        if (position == folderObjects.size()) folderObjects.emplace_back();
        for (const Ref<Object>& child : folders[position]->Children()) {
            // Children without a GameItem are passed over.
            if (const Ref<GameItem> item = child->Find<GameItem>())
                folderObjects[position].ListGameItem.push_back(item);
        }
    }
}

// Like ClearData_GameItem, it leaves the working sets alone: shopItems must be collected again
// with LoadDataShopItem.
void Tool_Update::ClearData_ShopItem() {
    for (const Ref<Object>& list : EntryLists()) {
        for (const Ref<Object>& entry : list->Children()) entry->DestroyNow();
    }
}

void Tool_Update::LoadDataShopItem() {
    for (FolderObject& entry : folderObjects) entry.shopItems.clear();
    const auto lists = EntryLists();
    for (size_t position = 0; position < lists.size(); ++position) {
        // The position rises by one from 0, so it can reach the size but never pass it, and adding
        // one set is enough.
        if (position == folderObjects.size()) folderObjects.emplace_back();
        for (const Ref<Object>& child : lists[position]->Children()) {
            if (const Ref<ShopItem> shopItem = child->Find<ShopItem>())
                folderObjects[position].shopItems.push_back(shopItem);
        }
    }
}

// With createUIObject it makes an entry for each collected item that has none; without it, it
// gives the existing entries their icons. New entries get no icon in the creating pass. Both modes
// need LoadDataShopItem first, and creating also needs the items of LoadData_GameItem.
void Tool_Update::ProcessShopItem() {
    if (createUIObject && !shopItemToSpawn) throw engine::Error("{} has no shop entry to copy", Host().Path());
    const auto lists = EntryLists();
    for (size_t position = 0; position < lists.size(); ++position) {
        FolderObject& entry = EntryAt(position);
        if (!createUIObject) {
            for (const Ref<ShopItem>& shopItem : entry.shopItems) {
                const Ref<engine::Sprite> icon = SpriteNamed(listAvatarModel, shopItem->Host().Name());
                // An entry without a sprite of its name is logged and skipped, and the rest still
                // get theirs.
                if (!icon) {
                    Log::Info("item weapon name : {}", shopItem->Host().Name());
                    continue;
                }
                ImageOn(*shopItem, kIconChild).Sprite = icon;
                // This component is optional. It holds a default sprite of its own, which has to
                // change with the image or the two would disagree.
                if (const Ref<ActivableImageComponent> look =
                        shopItem->Host().Child(kIconChild).Find<ActivableImageComponent>())
                    look->Transitor().defaultSprite = icon;
            }
            continue;
        }
        for (const Ref<GameItem>& item : entry.ListGameItem) {
            const std::string& name = item->Host().Name();
            Log::Info("folderObjects[i].listItemWeapon : {}", name);
            const auto isNamed = [&](const Ref<ShopItem>& shopItem) {
                return shopItem && shopItem->Host().Name() == name;
            };
            // An item whose name is already among the entries is skipped, which makes a repeated
            // run add nothing new.
            if (std::ranges::any_of(entry.shopItems, isNamed)) continue;
            Log::Info("can Instance");
            ShopItem& shopItem = engine::CloneWith(*shopItemToSpawn, *lists[position]);
            shopItem.Host().SetName(name);
            // Ties the entry to its item directly; the shared name only serves these tool steps.
            shopItem.GameItem = item;
            entry.shopItems.push_back(shopItem);
        }
    }
}

// Works through the collected entries, so it does nothing before LoadDataShopItem or a creating
// ProcessShopItem. An entry without a sale image throws, and the entries before it keep their new
// badge.
void Tool_Update::SetIconSale() {
    for (const FolderObject& entry : folderObjects) {
        for (const Ref<ShopItem>& shopItem : entry.shopItems) ImageOn(*shopItem, kSaleChild).Sprite = iconSale;
    }
}

// Replaces the whole gameItemList and changes no item in the scene; carrying a record over to an
// item is ConfigData's part.
void Tool_Update::ReadDataJSON() {
    if (!textJson) throw engine::Error("{} has no item list to read", Host().Path());
    gameItemList = engine::FromJson<GameItemList>(textJson->Text);
}

void Tool_Update::ReferenceTransform() {
    // Checked before the loop, so a short source list moves nothing. Extra sources are ignored: 3
    // targets and 5 sources use the first 3.
    if (sourceList.size() < targetList.size()) {
        throw engine::Error("{} targets need as many sources, not {}", targetList.size(), sourceList.size());
    }
    for (size_t index = 0; index < targetList.size(); ++index) {
        targetList[index]->SetPosition(sourceList[index]->Position());
        targetList[index]->SetRotation(sourceList[index]->Rotation());
        // Scale is copied as the local one, so the scale of the target's own parents still acts on
        // it.
        targetList[index]->SetLocalScale(sourceList[index]->LocalScale());
    }
}

// Overwrites the item's shop and preview settings with one record, but leaves ItemIcon and
// PreviewModel, which other steps set. Process_GameItem with createNewObject off may later replace
// Name with the object's name.
void Tool_Update::ConfigData(GameItem& target, const GameItemData& data) {
    // The numbers are cast without a range check, here and for the preview types below, so the
    // data must use the enums' own values.
    target.Type = static_cast<ItemsTypes>(data.type_ItemsTypes);
    ShopVariables& shop = target.ShopVariables;
    shop.isDivision = ConvertIntToBool(data.isDivision_Bool);
    shop.HideInShop = ConvertIntToBool(data.hideInShop_Bool);
    shop.gemPrice = ConvertIntToBool(data.gemPrice_Bool);
    shop.AdsPrice = ConvertIntToBool(data.AdsPrice_Bool);
    shop.InstantEquip = ConvertIntToBool(data.instantEquip_Bool);
    shop.price = data.price;
    shop.reward = data.reward;
    shop.Name = data.Name;
    shop.MaxAmount = data.MaxAmount;
    shop.PerStackAmount = data.PerStackAmount;
    shop.Description = data.Description;
    shop.playerLvl = data.playerLvl;
    shop.VipLvl = data.VipLvl;
    PreviewVariables& preview = target.PreviewVariables;
    preview.CameraPosition = static_cast<PreviewCameraPositions>(data.type_PreviewCameraPositions);
    preview.AdditionalCameraDistance = data.AdditionalCameraDistance;
    preview.DummyPosition = static_cast<PreviewDummyPositions>(data.type_PreviewDummyPositions);
    preview.ItemPosition = static_cast<PreviewItemPositions>(data.type_PreviewItemPositions);
    preview.PreviewAnimation = static_cast<PreviewAnimType>(data.type_PreviewAnimType);
}

// Types 7 and 8 both give 3, and 14 gives 7; 15 or -1 logs a message and gives 999.
int Tool_Update::GetVariables(int type) {
    if (type < 0 || type >= engine::Count(kVariables)) {
        Log::Info(" CHANGE YOUR TYPE !!!");
        return kUnknownVariables;
    }
    return kVariables[type];
}

void TestItemSystem::Describe(Description<TestItemSystem>& type) {
    type.Method("ShowAllItems", &TestItemSystem::ShowAllItems).Method("ClearAllItems", &TestItemSystem::ClearAllItems);
}

ItemsManager& TestItemSystem::Registry() const {
    // A template opened by a tool lies in no scene, but holds its own.
    Ref<ItemsManager> registry = ItemsManager::Instance();
    // Parents that are switched off count as well, so a hidden template still finds its registry.
    if (!registry) registry = Host().FindInParents<ItemsManager>(engine::Search::IncludeInactive);
    if (!registry) throw engine::Error("{} finds no item registry", Host().Path());
    return *registry;
}

void TestItemSystem::ShowAllItems() {
    const ItemsManager::ItemMap& items = Registry().Items;
    // The count includes entries whose item is empty, so it can be higher than the number of names
    // that follow.
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) {
        if (item) Log::Info("name {} ID {}", item->Host().Name(), id);
    }
}

void TestItemSystem::ClearAllItems() {
    // Taken by reference, so that clear empties the registry's own map and not a copy; the size
    // logged afterwards is 0.
    ItemsManager::ItemMap& items = Registry().Items;
    items.clear();
    Log::Info("{}", items.size());
}

}  // namespace game
