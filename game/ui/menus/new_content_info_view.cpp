/*
 * Opens the carousel of update news when the version saved in the profile differs from the app's
 * own. OnStart starts OpenIfNew, which waits, checks, wires the pages through InitView and shows
 * the view. OnPageChanged moves the highlight, and reaching the last page offers the close button.
 * CloseView saves the version, which keeps the news closed until it changes. RebuildView prepares
 * the page widgets and markers from newContentInfo and two samples.
 */
#include "game/ui/menus/new_content_info_view.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/groups.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/core/profile/base_profile.h"
#include "game/ui/menus/new_content_info_container_helper.h"

namespace game {
namespace {

/// Leaves the first child of the object's parent and destroys the others.
void KeepFirstSibling(Object& first) {
    // The object passed in is the one kept, wherever it stands among the children. It must have a
    // parent.
    for (const Ref<Object>& child : first.Parent()->Children()) {
        if (child.Get() != &first) child->Destroy();
    }
}

}  // namespace

void NewContentInfoContainer::Describe(Description<NewContentInfoContainer>& type) {
    type.Field("header", &NewContentInfoContainer::header)
        .Field("image", &NewContentInfoContainer::image)
        .Field("description", &NewContentInfoContainer::description);
}

ENGINE_TYPE(NewContentInfoView);

void NewContentInfoView::Describe(Description<NewContentInfoView>& type) {
    type.Field("newContentInfo", &NewContentInfoView::newContentInfo)
        .Field("canvasGroup", &NewContentInfoView::canvasGroup)
        .Field("horizontalScrollSnap", &NewContentInfoView::horizontalScrollSnap)
        .Field("containerSample", &NewContentInfoView::containerSample)
        .Field("toggleSample", &NewContentInfoView::toggleSample)
        .Field("closeButton", &NewContentInfoView::closeButton)
        .Field("nextButton", &NewContentInfoView::nextButton)
        .Field("existingHelpers", &NewContentInfoView::existingHelpers)
        .Method("CloseView", &NewContentInfoView::CloseView)
        .Method("OnPageChanged", &NewContentInfoView::OnPageChanged)
        .Method("RebuildView", &NewContentInfoView::RebuildView);
}

Routine NewContentInfoView::OpenIfNew() {
    co_await engine::Seconds(kOpenDelay);
    if (newContentInfo.empty() || WasShownForThisVersion() == engine::Device::Version()) co_return;
    InitView();
    OpenView();
}

std::string NewContentInfoView::WasShownForThisVersion() {
    return BaseProfile::ResolveValue<std::string>(VersionSaveKey, "");
}

void NewContentInfoView::InitView() {
    for (std::size_t i = 0; i < existingHelpers.size(); ++i) {
        // Each action captures its own copy of the index, so clicking the third widget turns to
        // page 2.
        const int page = static_cast<int>(i);
        existingHelpers[i]->SetAction({this, [this, page] { horizontalScrollSnap->TurnToPage(page); }});
    }
}

void NewContentInfoView::OpenView() {
    SetShown(true);
}

void NewContentInfoView::CloseView() {
    // Saved on closing rather than on opening, so news that were never closed are offered again at
    // the next start.
    BaseProfile::StoreValue(engine::Device::Version(), VersionSaveKey);
    SetShown(false);
    HideCloseButton();
}

void NewContentInfoView::SetShown(bool shown) {
    canvasGroup->Alpha = shown ? 1.f : 0.f;
    // Alpha alone would leave an invisible view that still takes clicks, so input is switched
    // along with it.
    canvasGroup->Interactable = canvasGroup->StopsPointers = shown;
    horizontalScrollSnap->SetEnabled(shown);
}

void NewContentInfoView::OnPageChanged() {
    // The old page must be deselected before the index is overwritten. The index starts at 0, the
    // one page that RebuildView does not deselect.
    engine::At(existingHelpers, currentHelperIndex)->Deselect();
    currentHelperIndex = horizontalScrollSnap->Page();
    engine::At(existingHelpers, currentHelperIndex)->Select();
    // With three pages this happens at index 2. Turning back afterwards leaves the close button in
    // place; CloseView hides it.
    if (currentHelperIndex == static_cast<int>(existingHelpers.size()) - 1) ShowCloseButton();
}

void NewContentInfoView::ShowCloseButton() {
    closeButton->SetActive(true);
    nextButton->SetActive(false);
}

void NewContentInfoView::HideCloseButton() {
    closeButton->SetActive(false);
    nextButton->SetActive(true);
}

void NewContentInfoView::RebuildView() {
    if (newContentInfo.empty()) return;
    horizontalScrollSnap->SetEnabled(false);

    KeepFirstSibling(containerSample->Host());
    containerSample = containerSample->Host().Parent()->Children().front()->Get<NewContentInfoContainerHelper>();
    existingHelpers.assign(newContentInfo.size(), {});
    for (std::size_t i = 0; i < newContentInfo.size(); ++i) {
        const NewContentInfoContainer& page = newContentInfo[i];
        Ref<NewContentInfoContainerHelper> helper = containerSample;
        // Page 0 reuses the sample itself, so three pages need two clones. A clone starts with
        // page 0's content, which Setup then replaces.
        if (i > 0)
            helper =
                containerSample->Host().Clone(containerSample->Host().Parent()).Get<NewContentInfoContainerHelper>();
        helper->Setup(page.GetHeader(), page.GetImage(), page.GetDescription(), {});
        if (i > 0) helper->Deselect();
        existingHelpers[i] = helper;
    }

    KeepFirstSibling(*toggleSample);
    toggleSample = toggleSample->Parent()->Children().front();
    // Counting starts at 1 because the kept marker already stands for page 0.
    for (std::size_t i = 1; i < newContentInfo.size(); ++i) toggleSample->Clone(toggleSample->Parent());

    SetShown(false);
    HideCloseButton();
}

}  // namespace game
