/*
 * Fills the labels that the shop's info panels share and builds the styled pieces that subclasses
 * join into lines. The base ShowInfo writes the name and description where a label is assigned;
 * the default panel calls it first and then sets the icon.
 */
#include "game/economy/shop/info/shop_info_panel.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"

namespace game {

ENGINE_TYPE(ShopInfoPanel);
ENGINE_TYPE(ShopInfoPanelDefault);

void ShopInfoPanel::Describe(engine::Description<ShopInfoPanel>& type) {
    type.Field("Type", &ShopInfoPanel::Type)
        .Field("ItemName", &ShopInfoPanel::ItemName)
        .Field("Description", &ShopInfoPanel::Description);
}

void ShopInfoPanel::ShowInfo(const GameItem& incItem) {
    if (ItemName) ShowTranslated(*ItemName, incItem.ShopVariables.Name);
    if (Description) ShowTranslated(*Description, incItem.ShopVariables.Description);
}

void ShopInfoPanel::ShowTranslated(engine::Label& label, std::string_view key) {
    LocalizationManager::ShowTranslated(label, key, LetterCase::Upper);
}

std::string ShopInfoPanel::Highlighted(std::string_view value) {
    return fmt::format("<color=orange>{}</color>", value);
}

std::string ShopInfoPanel::Caption(std::string_view key) {
    return LocalizationManager::Instance()->Translate(key) + " ";
}

std::string ShopInfoPanel::AmmoName(AmmoTypes type) {
    // The translation key is the enumerator's name plus " rounds", so renaming an enumerator also
    // changes the key.
    return LocalizationManager::Instance()->Translate(std::string(engine::EnumName(type)) + " rounds");
}

// Each pass upper-cases the text before the next tag and copies the tag unchanged, since its name
// and colour must keep their case. With a tag at positions 4 to 17, the first pass capitalises 0
// to 3, copies 4 to 17 and drops 18 characters.
std::string ShopInfoPanel::Capitals(std::string_view lines) {
    std::string result;
    while (!lines.empty()) {
        const size_t tag = std::min(lines.find('<'), lines.size());
        result += engine::ToUpper(lines.substr(0, tag));
        // An unclosed tag is taken to reach the last character, so the loop still ends.
        const size_t end = std::min(lines.find('>', tag), lines.size() - 1);
        if (tag < lines.size()) result += lines.substr(tag, end + 1 - tag);
        lines.remove_prefix(tag < lines.size() ? end + 1 : lines.size());
    }
    return result;
}

void ShopInfoPanelDefault::Describe(engine::Description<ShopInfoPanelDefault>& type) {
    type.Extends<ShopInfoPanel>().Field("Icon", &ShopInfoPanelDefault::Icon);
}

void ShopInfoPanelDefault::ShowInfo(const GameItem& incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    if (!Icon) return;
    Icon->Sprite = incItem.ShopVariables.ItemIcon;
    Icon->Host().SetActive(static_cast<bool>(Icon->Sprite));
}

}  // namespace game
