#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Button;
class FadeGroup;
class Image;
class Label;
class Widget;
}  // namespace engine

namespace game {

class GameEventManager;
class PaletteColor;
class Qwest;
class QwestTimerManager;

/// One quest's row on the quest panel: its title, its task, and buttons to mark it, open it or give it up.
class QwestUIRecord : public Component {
public:
    Ref<engine::Label> m_Title;
    Ref<engine::Label> m_Info;
    Ref<engine::Widget> m_LayoutElement;   ///< whose height opens and closes
    Ref<engine::FadeGroup> m_CanvasGroup;  ///< of the task's text
    Ref<engine::Image> m_TitleImage;
    Ref<engine::Button> m_CancelButton;
    Ref<engine::Button> m_SelectButton;
    Ref<engine::Button> m_ShowFullInfoButton;
    Ref<Object> m_FullInfoArrow;

    static void Describe(Description<QwestUIRecord>& type);
};

/// The page that lists the quests under way; the player marks the one that the HUD follows, or gives one up.
class QwestPanelManager : public Component {
public:
    struct QwestUIStruct {
        Ref<QwestUIRecord> QwestView;
        Ref<Qwest> qwest;
        bool showFullInfo = false;
    };

    float m_AnimationSpeed = 8;
    Ref<PaletteColor> m_NormalTextColor;
    Ref<PaletteColor> m_ActiveTextColor;
    Ref<PaletteColor> m_NormalColor;
    Ref<PaletteColor> m_ActiveColor;
    float m_NormalSize = 60;  ///< the height of a closed row
    float m_ActiveSize = 120;
    Ref<Object> m_NoDataMessage;
    Ref<Object> m_ContentHolder;
    Ref<QwestUIRecord> m_QwestViewObject;

    void Init();
    void CreateView();
    void CancelQwest(int index);
    void ActivateQwest(int index);
    void ToggleFullInfo(int index);

    const std::vector<QwestUIStruct>& Records() const { return m_Records; }

    static void Describe(Description<QwestPanelManager>& type);

private:
    void OnEnable() override { Init(); }
    void OnFrame() override;

    /// Taken at each rebuild; without both the panel has nothing to show.
    Ref<GameEventManager> m_GameEventManager;
    Ref<QwestTimerManager> m_QwestTimerManager;
    std::vector<QwestUIStruct> m_Records;
};

}  // namespace game
