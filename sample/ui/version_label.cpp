#include "sample/ui/version_label.h"

#include "engine/ui/label.h"
#include "game/ui/menus/version_update.h"
#include "sample/ui/widgets.h"

namespace sample::ui {

void AddVersionLabel(Object& page) {
    // The version stays as it is in every language, so the label is not translated.
    Label& label = AddLabel(page, "Version", Pinned(kBottomRight, {-40, 16}, {600, 40}), "",
                            {.Size = 28, .Tint = kDimText, .Alignment = kRight, .Shadow = true});
    page.Add<VersionUpdate>().TextVersionCode = label;
}

}  // namespace sample::ui
