/*
 * Switches one panel between four windows, at most one of them shown, and pauses play while the
 * panel is open. A caller hands OpenQuestionPanel an action; AcceptDownload runs it behind the
 * progress window. The outcome comes back through LoadingFailed, which leaves the panel open on
 * the fail window, or LoadingSucessfull, which closes it. Both are ignored once the panel has been
 * closed.
 */
#include "game/core/levels/download_bundle_view_controller.h"

#include "engine/reflect/description.h"
#include "game/core/globals/gameplay_utils.h"

namespace game {

ENGINE_TYPE(DownloadBundleViewController);

void DownloadBundleViewController::Describe(Description<DownloadBundleViewController>& type) {
    type.Field("panelView", &DownloadBundleViewController::panelView)
        .Field("questionWindow", &DownloadBundleViewController::questionWindow)
        .Field("progressWindow", &DownloadBundleViewController::progressWindow)
        .Field("failWindow", &DownloadBundleViewController::failWindow)
        .Field("sorryWindow", &DownloadBundleViewController::sorryWindow)
        .Method("AcceptDownload", &DownloadBundleViewController::AcceptDownload)
        .Method("ClosePanel", &DownloadBundleViewController::ClosePanel);
}

void DownloadBundleViewController::OpenQuestionPanel(engine::Action onYesAction) {
    if (panelIsOpen) return;
    Open(questionWindow);
    currentYesAction = std::move(onYesAction);
}

void DownloadBundleViewController::AcceptDownload() {
    // The window changes before the action runs, so an action that reports a failure at once still
    // ends on the fail window.
    ShowOnly(progressWindow);
    currentYesAction();
}

void DownloadBundleViewController::LoadingFailed() {
    if (panelIsOpen) ShowOnly(failWindow);
}

void DownloadBundleViewController::LoadingSucessfull() {
    if (panelIsOpen) ClosePanel();
}

void DownloadBundleViewController::ClosePanel() {
    panelView->SetActive(false);
    // Null matches none of the windows, so all four are hidden.
    ShowOnly(nullptr);
    GameplayUtils::ResumeGame();
    currentYesAction = nullptr;
    panelIsOpen = false;
}

void DownloadBundleViewController::Open(Ref<Object> window) {
    panelView->SetActive(true);
    ShowOnly(window);
    GameplayUtils::PauseGame();
    panelIsOpen = true;
}

void DownloadBundleViewController::ShowOnly(Ref<Object> window) {
    for (const Ref<Object>& each : {questionWindow, progressWindow, failWindow, sorryWindow})
        each->SetActive(each == window);
}

}  // namespace game
