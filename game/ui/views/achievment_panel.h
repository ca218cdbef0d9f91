#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class Achievement;
class AchievementPanelItem;
class AchievementsInfoGetter;
class PaletteColor;

/// The list of every achievement with its progress, built anew each time it opens.
class AchievmentPanel : public Component {
public:
    Ref<engine::Sprite> m_IconGem;
    Ref<PaletteColor> m_ColorGem;
    Ref<engine::Sprite> m_IconMoney;
    Ref<PaletteColor> m_ColorMoney;
    Ref<PaletteColor> m_ColorText;
    Ref<PaletteColor> m_ColorAchieveIconLock;
    Ref<PaletteColor> m_ColorAchieveIconUnlock;
    Ref<PaletteColor> m_ColorViewLock;
    Ref<PaletteColor> m_ColorViewUnlock;
    Ref<Object> m_NoDataMessage;
    Ref<Object> m_ContentHolder;
    Ref<AchievementPanelItem> m_AchievementViewObject;  ///< the template of a row
    Ref<AchievementsInfoGetter> achievmentsGetter;

    void Init();
    void CreateView();
    void SetupView(const Achievement& achievement, AchievementPanelItem& view) const;

    static void Describe(Description<AchievmentPanel>& type);

private:
    void OnEnable() override { Init(); }
};

}  // namespace game
