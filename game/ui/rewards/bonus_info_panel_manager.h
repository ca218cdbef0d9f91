#pragma once

#include "game/core/bases/found_instance.h"

namespace game {

/// The list of reward rows that a completion panel fills, and its button that takes them.
class BonusInfoPanelManager : public Component, public FoundInstance<BonusInfoPanelManager> {
public:
    Ref<Object> InfoPrimitivePrefab;
    Ref<Object> GetBonusButton;
    Ref<Object> ContentContainer;

    /// Clears the rows shown before.
    void ShowInfo();

    static void Describe(Description<BonusInfoPanelManager>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
