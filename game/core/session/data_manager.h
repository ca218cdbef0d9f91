#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace game {

enum class StateGame { Loading = -1, GamePlay, Win, Menu, GameOver = 11, Racing };

/// What is kept about the user from run to run.
struct Data_User {
    int session = 0;
    std::string lastActiveTime;  ///< UTC
    int count_freecash = 0;      ///< the step of the free-gems offer, 0..4

    static void Describe(Description<Data_User>& type);
};

/// Keeps the user record, and counts a session whenever the app stays in front after a long time away.
class Data_Manager : public Component, public SceneInstance<Data_Manager> {
public:
    Data_User data;
    StateGame stategame = StateGame::Loading;
    int minEngageDuration = 10;  ///< seconds in front that make a session
    int duration = 1800;         ///< seconds away that end one
    bool isSessionRecorded = false;
    engine::Event<int> OnSessionRecorded;

    void SaveData();
    Routine RecordSession();

    static void Describe(Description<Data_Manager>& type);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(RecordSession()); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }
};

}  // namespace game
