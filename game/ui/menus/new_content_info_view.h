#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/bases/found_instance.h"

namespace engine {
class FadeGroup;
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

class NewContentInfoContainerHelper;

/// One page of what is new.
struct NewContentInfoContainer {
    std::string header;
    Ref<engine::Sprite> image;
    std::string description;

    const std::string& GetHeader() const { return header; }
    Ref<engine::Sprite> GetImage() const { return image; }
    const std::string& GetDescription() const { return description; }

    static void Describe(Description<NewContentInfoContainer>& type);
};

/// The carousel of what an update brought, one page per item, which opens once for each version of the app.
class NewContentInfoView : public Component, public FoundInstance<NewContentInfoView> {
public:
    /// The profile's record of the version whose news were last seen.
    static constexpr std::string_view VersionSaveKey = "WasShownOnVersion";
    static constexpr float kOpenDelay = 0.1f;  ///< seconds

    std::vector<NewContentInfoContainer> newContentInfo;
    Ref<engine::FadeGroup> canvasGroup;
    /// Turns a whole page at a time.
    Ref<engine::ScrollView> horizontalScrollSnap;
    /// The first page's widget, from which the others are made.
    Ref<NewContentInfoContainerHelper> containerSample;
    /// The first page marker.
    Ref<Object> toggleSample;
    Ref<Object> closeButton;
    Ref<Object> nextButton;
    /// By page.
    std::vector<Ref<NewContentInfoContainerHelper>> existingHelpers;

    void InitView();
    void OpenView();
    /// Records that this version's news were seen.
    void CloseView();
    /// Follows the scroll view to its new page.
    void OnPageChanged();
    void ShowCloseButton();
    void HideCloseButton();
    /// The version whose news were last seen, or "".
    static std::string WasShownForThisVersion();
    /// Makes a widget and a marker for every page, from the first ones. For whoever builds the content.
    void RebuildView();

    static void Describe(Description<NewContentInfoView>& type);

private:
    void OnStart() override { StartRoutine(OpenIfNew()); }

    Routine OpenIfNew();
    void SetShown(bool shown);

    int currentHelperIndex = 0;
};

}  // namespace game
