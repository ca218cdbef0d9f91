#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Writes the app's version on a label.
class VersionUpdate : public Component {
public:
    Ref<engine::Label> TextVersionCode;

    static void Describe(Description<VersionUpdate>& type);

private:
    void OnCreate() override;
};

}  // namespace game
