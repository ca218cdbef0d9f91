#include "game/player/stat_displays/world_stat_bar.h"

#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/ui/world_label.h"

namespace game {

ENGINE_TYPE(WorldStatBar);

void WorldStatBar::Describe(Description<WorldStatBar>& type) {
    type.Extends<CharacterStatDisplay>()
        .Field("CamTrf", &WorldStatBar::CamTrf)
        .Field("SpriteFrontTrf", &WorldStatBar::SpriteFrontTrf)
        .Field("TextMesh", &WorldStatBar::TextMesh)
        .Field("Children", &WorldStatBar::Children);
}

void WorldStatBar::FindParts() {
    if (const auto camera = engine::Camera::Main(); camera && !CamTrf) CamTrf = camera->Host();
    if (!TextMesh) TextMesh = Host().FindInChildren<engine::WorldLabel>(engine::Search::IncludeInactive);
    if (Children.empty()) Children = Host().Children();
}

void WorldStatBar::UpdateDisplayValue() {
    FindParts();  // a pooled character's stat is set up before the bar has started
    SetShown(current > 0 && current < max);
    // Drawn while hidden as well, so that a pooled character's bar holds nothing of its last life.
    const float percentage = current / max;
    SpriteFrontTrf->SetLocalScale(SpriteFrontTrf->LocalScale().WithX(percentage));
    if (TextMesh) TextMesh->Text = fmt::format("{}/100", engine::ToInt(std::round(percentage * 100)));
    if (isSetActive && CamTrf) Host().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetShown(bool shown) {
    if (std::exchange(isSetActive, shown) == shown) return;
    for (const Ref<Object>& child : Children) child->SetActive(shown);
}

}  // namespace game
