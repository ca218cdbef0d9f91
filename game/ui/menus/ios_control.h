#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// A line of text that shows for a second over every scene.
class IOSControl : public Component {
public:
    static constexpr float kShownSeconds = 1;

    Ref<engine::Label> textNoti;

    /// Empty before the first is made.
    static Ref<IOSControl> Instance();
    void ShowMessage(std::string msg);
    void Hide();

    static void Describe(Description<IOSControl>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
