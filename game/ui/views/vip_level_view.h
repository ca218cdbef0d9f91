#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// One column of a level offer: the level's number, its two bonus lines and what it unlocks.
class VipLevelView : public Component {
public:
    Ref<engine::Label> m_VipLevelLabel;
    Ref<engine::Label> m_MoneyBonusLabel;
    Ref<engine::Label> m_ExpBonusLabel;
    Ref<Object> m_UnlockedItemsHolder;
    Ref<Object> m_UnlockedItemsContent;

    void SetVipLevel(std::string text);
    void SetMoneyBonus(std::string text);
    void SetExpBonus(std::string text);
    void ActivateUnlockItem(bool active);
    Ref<Object> GetUnlockItemsContent() const { return m_UnlockedItemsContent; }

    static void Describe(Description<VipLevelView>& type);
};

}  // namespace game
