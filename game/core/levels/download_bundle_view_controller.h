#pragma once

#include "game/prelude.h"

namespace game {

/// The panel that offers a download of extra content and reports on it. Play is paused while it is open.
class DownloadBundleViewController : public Component {
public:
    Ref<Object> panelView;
    Ref<Object> questionWindow;
    Ref<Object> progressWindow;
    Ref<Object> failWindow;
    Ref<Object> sorryWindow;

    /// Ignored while the panel is open.
    void OpenQuestionPanel(engine::Action onYesAction);
    void AcceptDownload();
    void LoadingFailed();
    void LoadingSucessfull();
    void ContentNotAvailable() { Open(sorryWindow); }
    void ClosePanel();

    static void Describe(Description<DownloadBundleViewController>& type);

private:
    void Open(Ref<Object> window);
    void ShowOnly(Ref<Object> window);

    engine::Action currentYesAction;
    bool panelIsOpen = false;
};

}  // namespace game
