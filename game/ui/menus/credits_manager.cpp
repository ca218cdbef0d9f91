/*
 * Builds the credits from two row templates under one parent: a heading with logo and name for
 * each station that has clips, followed by a row for each clip. The rows are made on enable and
 * cleared on disable.
 */
#include "game/ui/menus/credits_manager.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "game/core/bases/extension_methods.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/world/sound/music_list.h"

namespace game {

ENGINE_TYPE(CreditsManager);

void CreditsManager::Describe(Description<CreditsManager>& type) {
    type.Field("m_StationList", &CreditsManager::m_StationList)
        .Field("m_Content", &CreditsManager::m_Content)
        .Field("m_StationViewObject", &CreditsManager::m_StationViewObject)
        .Field("m_TrackViewObject", &CreditsManager::m_TrackViewObject)
        .Method("Init", &CreditsManager::Init);
}

void CreditsManager::Init() {
    // Old rows go first, so that calling Init again, which reflection also allows, does not double
    // the list.
    DestroyChildrens(*m_Content);
    // Returns the view of the new copy, so the labels and icons are set on it and the template
    // stays as it was.
    const auto addRow = [&](const BonusInfoPrimitive& view) -> BonusInfoPrimitive& {
        return view.Host().Clone(m_Content).Get<BonusInfoPrimitive>();
    };
    for (const RadioStation& station : *m_StationList) {
        // A station without clips gets no heading either.
        if (station.AudioClips.empty()) continue;
        BonusInfoPrimitive& heading = addRow(*m_StationViewObject);
        heading.SetIcon(station.LogoSprite);
        heading.SetLabel(engine::ToUpper(station.Name));
        for (const Ref<engine::SoundClip>& clip : station.AudioClips) addRow(*m_TrackViewObject).SetLabel(clip->Name());
    }
}

void CreditsManager::OnDisable() {
    if (m_Content) DestroyChildrens(*m_Content);
}

}  // namespace game
