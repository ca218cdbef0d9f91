/*
 * Lists the active quests as rows cloned from a template and lets the player mark, unfold or give
 * up each. The rows are a snapshot: they are built when the panel is enabled and again after a
 * quest is given up, and their texts are not refreshed in between. Clicks change only the marked
 * quest or a row's flag; the frame update reads both and eases colours, heights and arrows towards
 * them.
 */
#include "game/quests/hud/qwest_panel_manager.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/kit/palette_color.h"
#include "game/localization/localization_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/rewards/qwest_timer_manager.h"

namespace game {

ENGINE_TYPE(QwestUIRecord);
ENGINE_TYPE(QwestPanelManager);

namespace {

constexpr float kClosedArrowDegrees = 180;

// A colour that is not assigned falls back to white, so the panel still works with an incomplete
// palette.
Color ColorOf(const Ref<PaletteColor>& color) {
    return color ? color->color : Color::White();
}

}  // namespace

void QwestUIRecord::Describe(Description<QwestUIRecord>& type) {
    type.Field("m_Title", &QwestUIRecord::m_Title)
        .Field("m_Info", &QwestUIRecord::m_Info)
        .Field("m_LayoutElement", &QwestUIRecord::m_LayoutElement)
        .Field("m_CanvasGroup", &QwestUIRecord::m_CanvasGroup)
        .Field("m_TitleImage", &QwestUIRecord::m_TitleImage)
        .Field("m_CancelButton", &QwestUIRecord::m_CancelButton)
        .Field("m_SelectButton", &QwestUIRecord::m_SelectButton)
        .Field("m_ShowFullInfoButton", &QwestUIRecord::m_ShowFullInfoButton)
        .Field("m_FullInfoArrow", &QwestUIRecord::m_FullInfoArrow);
}

void QwestPanelManager::Describe(Description<QwestPanelManager>& type) {
    type.Field("m_AnimationSpeed", &QwestPanelManager::m_AnimationSpeed)
        .Field("m_NormalTextColor", &QwestPanelManager::m_NormalTextColor)
        .Field("m_ActiveTextColor", &QwestPanelManager::m_ActiveTextColor)
        .Field("m_NormalColor", &QwestPanelManager::m_NormalColor)
        .Field("m_ActiveColor", &QwestPanelManager::m_ActiveColor)
        .Field("m_NormalSize", &QwestPanelManager::m_NormalSize)
        .Field("m_ActiveSize", &QwestPanelManager::m_ActiveSize)
        .Field("m_NoDataMessage", &QwestPanelManager::m_NoDataMessage)
        .Field("m_ContentHolder", &QwestPanelManager::m_ContentHolder)
        .Field("m_QwestViewObject", &QwestPanelManager::m_QwestViewObject);
}

// Rebuilds the list from nothing, so it can be called at any time. The old rows have to go first,
// because CreateView only adds to what is there.
void QwestPanelManager::Init() {
    for (const QwestUIStruct& record : m_Records) {
        if (record.QwestView) record.QwestView->Host().Destroy();
    }
    m_Records.clear();
    m_GameEventManager = GameEventManager::instance;
    m_QwestTimerManager = QwestTimerManager::Existing();
    // The timer manager is needed only to be present: without it the panel shows its message even
    // when quests are active.
    const bool empty = !m_GameEventManager || !m_QwestTimerManager || m_GameEventManager->ActiveQwests.empty();
    if (m_NoDataMessage) m_NoDataMessage->SetActive(empty);
    if (!empty) CreateView();
}

void QwestPanelManager::CreateView() {
    if (!m_QwestViewObject || !m_ContentHolder || !m_GameEventManager) return;
    // A copy keeps the loop on one fixed list while rows are cloned and filled.
    const std::vector<Ref<Qwest>> quests = m_GameEventManager->ActiveQwests;
    for (int index = 0; index < static_cast<int>(quests.size()); ++index) {
        const Ref<Qwest> quest = quests[index];
        if (!quest) continue;
        Object& row = m_QwestViewObject->Host().Clone(m_ContentHolder);
        row.SetActive(true);
        QwestUIRecord& view = row.Get<QwestUIRecord>();
        if (view.m_CancelButton) view.m_CancelButton->Clicked.Add(this, [this, index] { CancelQwest(index); });
        if (view.m_SelectButton) view.m_SelectButton->Clicked.Add(this, [this, index] { ActivateQwest(index); });
        if (view.m_ShowFullInfoButton)
            view.m_ShowFullInfoButton->Clicked.Add(this, [this, index] { ToggleFullInfo(index); });
        if (view.m_Title) LocalizationManager::ShowTranslated(*view.m_Title, quest->QwestTitle, LetterCase::Upper);
        const Ref<BaseTask> task = quest->GetCurrentTask();
        // A quest between tasks gets its row all the same; its info label then keeps the
        // template's text.
        if (view.m_Info && task)
            LocalizationManager::ShowTranslated(*view.m_Info, task->TaskStatus(), LetterCase::Upper);
        // A new row starts folded, so a rebuild also folds the rows that were open.
        m_Records.push_back({view, quest, false});
    }
}

void QwestPanelManager::CancelQwest(int index) {
    // The index was bound to the button when the row was made, so it is tested against the present
    // records before use.
    if (!engine::IsValidIndex(m_Records, index) || !m_Records[index].qwest || !m_GameEventManager) return;
    // The failure also ends the quest's countdown.
    m_GameEventManager->QwestFailed(*m_Records[index].qwest);
    // The failed quest's row would otherwise stay listed until the panel is next enabled.
    Init();
}

void QwestPanelManager::ActivateQwest(int index) {
    if (!engine::IsValidIndex(m_Records, index) || !m_GameEventManager) return;
    // While the manager does not allow a choice, the click is ignored and the mark stays where it
    // was.
    if (!m_GameEventManager->TaskSelectionAvailable()) return;
    m_GameEventManager->MarkedQwest = m_Records[index].qwest;
    m_GameEventManager->RefreshQwestArrow();
}

void QwestPanelManager::ToggleFullInfo(int index) {
    // Rows unfold independently, so several can be open at once. Only the flag flips here.
    if (engine::IsValidIndex(m_Records, index)) m_Records[index].showFullInfo = !m_Records[index].showFullInfo;
}

void QwestPanelManager::OnFrame() {
    // The share of the remaining gap closed in this frame. At speed 8 a frame of 0.02 s gives
    // 0.16, so an opening row grows from 60 to 69.6 and then to about 77.7. The clamp makes a
    // frame of 0.125 s or longer land on the goal instead of passing it.
    const float t = std::clamp(Time::RealDelta() * m_AnimationSpeed, 0.0f, 1.0f);
    for (const QwestUIStruct& record : m_Records) {
        const Ref<QwestUIRecord> view = record.QwestView;
        if (!view) continue;
        const bool marked = m_GameEventManager && record.qwest && m_GameEventManager->MarkedQwest == record.qwest;
        // Only the marked quest can be given up, so the player has to mark a quest before its
        // cancel button appears.
        if (view->m_CancelButton) view->m_CancelButton->Host().SetActive(marked);
        if (view->m_TitleImage) {
            view->m_TitleImage->Color =
                engine::Lerp(view->m_TitleImage->Color, ColorOf(marked ? m_ActiveColor : m_NormalColor), t);
        }
        if (view->m_Title) {
            view->m_Title->Color =
                engine::Lerp(view->m_Title->Color, ColorOf(marked ? m_ActiveTextColor : m_NormalTextColor), t);
        }
        const bool open = record.showFullInfo;
        if (view->m_CanvasGroup)
            view->m_CanvasGroup->Alpha = std::lerp(view->m_CanvasGroup->Alpha, open ? 1.0f : 0.0f, t);
        if (view->m_LayoutElement) {
            // The width is passed back unchanged; only the height is animated.
            const Vec2 size = view->m_LayoutElement->Size();
            view->m_LayoutElement->SetSize({size.x, std::lerp(size.y, open ? m_ActiveSize : m_NormalSize, t)});
        }
        if (view->m_FullInfoArrow) {
            const Quat goal = open ? Quat::Identity() : Quat::Euler(0, 0, kClosedArrowDegrees);
            view->m_FullInfoArrow->SetLocalRotation(engine::Slerp(view->m_FullInfoArrow->LocalRotation(), goal, t));
        }
    }
}

}  // namespace game
