#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
class TextAsset;
}  // namespace engine

namespace game {

class GameItem;
class GameItemWeapon;
class ItemsManager;
class ShopItem;

/// The item folders, by the names of their resource folders and of the item container's children.
enum class GameItemTypes {
    MeleeWeapon,
    Pistols,
    Rifles,
    Shotguns,
    HeavyWeapon,
    Skill,
    Body,
    Hair,
    Head,
    Legs,
    Health,
    BodyArmor,
    VehiclesCar,
    VehiclesMoto,
    VehiclesArmy,
    Patrons,
};

/// One item's data as the item list's JSON holds it; a "_Bool" field is 1 for true.
struct GameItemData {
    int type_ItemsTypes = 0;
    int isDivision_Bool = 0;
    int hideInShop_Bool = 0;
    int price = 0;
    int gemPrice_Bool = 0;
    int AdsPrice_Bool = 0;
    int reward = 0;
    int instantEquip_Bool = 0;
    std::string Name;
    int MaxAmount = 1;
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;
    int type_PreviewCameraPositions = 0;
    float AdditionalCameraDistance = 0;
    int type_PreviewDummyPositions = 0;
    int type_PreviewItemPositions = 0;
    int type_PreviewAnimType = 0;

    static void Describe(engine::Description<GameItemData>& type);
};

struct GameItemList {
    std::vector<GameItemData> gameItemList;

    static void Describe(Description<GameItemList>& type);
};

/// One item folder's working set.
struct FolderObject {
    std::vector<Ref<Object>> listPreviewModelResources;
    std::vector<Ref<GameItem>> ListGameItem;
    std::vector<Ref<ShopItem>> shopItems;

    static void Describe(Description<FolderObject>& type);
};

/// An authoring tool that builds the game items of each kind, and the shop's entries for them, from the folders of
/// preview models and icons.
class Tool_Update : public Component {
public:
    static constexpr std::string_view kPreviewModels = "PreviewModel";
    static constexpr std::string_view kAvatars = "Avatar";

    /// Whether Process_GameItem makes the missing items, or fills in those there are.
    bool createNewObject = false;
    /// Whether ProcessShopItem makes the missing shop entries, or sets the icons of those there are.
    bool createUIObject = false;
    Ref<engine::TextAsset> textJson;
    /// The sale badge of every shop entry.
    Ref<engine::Sprite> iconSale;
    GameItemList gameItemList;
    /// The item registry's object, whose children are the kinds' folders.
    Ref<Object> Gameobject_ItemManager;
    /// The shop page's object, whose children are the kinds' folders of entries. A folder's entries lie in its first
    /// child's first child (a list's viewport and content).
    Ref<Object> UI_ItemManager;
    Ref<GameItemWeapon> gameItemToSpawn;
    /// An entry's second child shows the icon, its third the sale badge.
    Ref<ShopItem> shopItemToSpawn;
    std::vector<Ref<engine::Sprite>> listAvatarModel;
    std::vector<GameItemTypes> listGameItemTypes;
    std::vector<FolderObject> folderObjects;
    std::vector<Ref<Object>> targetList;
    std::vector<Ref<Object>> sourceList;

    void ClearData_GameItem();
    void LoadFolderModel();
    void Process_GameItem();
    void LoadSpite();
    void SetAvatarGameItem();
    void LoadData_GameItem();
    void ClearData_ShopItem();
    void LoadDataShopItem();
    void ProcessShopItem();
    void SetIconSale();
    void ReadDataJSON();
    void ReferenceTransform();

    static void ConfigData(GameItem& target, const GameItemData& data);
    /// 999, and a complaint, for a type outside the table.
    static int GetVariables(int type);
    static bool ConvertIntToBool(int value) { return value == 1; }
    /// A model's name up to its first blank: "Knife Blue" is the knife's.
    static std::string ItemName(std::string_view modelName);

    static void Describe(Description<Tool_Update>& type);

private:
    /// The listed kinds' folders in the container, in order.
    std::vector<Ref<Object>> Folders(const Ref<Object>& container, std::string_view what) const;
    std::vector<Ref<Object>> ItemFolders() const { return Folders(Gameobject_ItemManager, "item container"); }
    /// The objects that hold each shop folder's entries.
    std::vector<Ref<Object>> EntryLists() const;
    /// Throws when a folder has no working set; LoadFolderModel makes them.
    FolderObject& EntryAt(size_t position);
};

/// Lists or empties the item registry, to check what it holds.
class TestItemSystem : public Component {
public:
    void ShowAllItems();
    void ClearAllItems();

    static void Describe(Description<TestItemSystem>& type);

private:
    ItemsManager& Registry() const;
};

}  // namespace game
