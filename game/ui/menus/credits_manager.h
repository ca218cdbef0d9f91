#pragma once

#include "game/prelude.h"

namespace game {

class BonusInfoPrimitive;
class MusicList;

/// Lists the radio's stations and their tracks whenever the credits are shown.
class CreditsManager : public Component {
public:
    Ref<MusicList> m_StationList;
    Ref<Object> m_Content;  ///< the rows' parent
    Ref<BonusInfoPrimitive> m_StationViewObject;
    Ref<BonusInfoPrimitive> m_TrackViewObject;

    /// Writes the list anew.
    void Init();

    static void Describe(Description<CreditsManager>& type);

private:
    void OnEnable() override { Init(); }
    void OnDisable() override;
};

}  // namespace game
