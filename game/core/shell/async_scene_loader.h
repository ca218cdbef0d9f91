#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

/// Loads a scene behind a loading screen. Its own object must stay active meanwhile.
class AsyncSceneLoader : public Component {
public:
    Ref<engine::Slider> m_Slider;
    Ref<Object> m_Panel;

    /// Ignored while a load is under way.
    void LoadScene(std::string sceneName);

    static void Describe(Description<AsyncSceneLoader>& type);

private:
    void OnFrame() override;

    Routine Load(std::string sceneName);

    float progress = 0;
    bool loading = false;
};

}  // namespace game
