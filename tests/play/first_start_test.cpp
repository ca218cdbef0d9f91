/*
 * Plays through a player's first sessions: consent, the measuring of the device, the privacy card,
 * and then the settings, quest and tutorial screens. The tests work by widget paths: they tap or
 * touch a control, let game time pass, and read back labels, sliders and the managers behind them.
 * Calling Start again within a test begins a new session on the same profile, which shows what was
 * saved. Most steps depend on the page that the step before left open, so their order cannot be
 * changed freely.
 */
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/content/scenes.h"
#include "engine/reflect/enum.h"
#include "engine/render/render_quality.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_search.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/privacy_view_controller.h"
#include "game/localization/localization_manager.h"
#include "game/player/player.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/traffic/traffic_manager.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::FindObject;

class FirstStart : public test::Playthrough {
protected:
    static bool InScene(std::string_view name) { return engine::Scene::Main().Name() == name; }
    static const std::string& TextOf(std::string_view path) { return FindObject(path)->Get<engine::Label>().Text; }
    // The enum entry's name is the profile key, and a profile without it reads as not measured.
    static bool Measured() {
        return BaseProfile::ResolveValue(engine::EnumName(SystemSettingsList::PerformanceDetected), false);
    }

    // Waits after each change of language so that the new text is drawn before the picture. It
    // ends in English, which the text comparisons in the tests rely on.
    void ShootInBothLanguages(const std::string& name) {
        for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
            LocalizationManager::Instance()->ChangeLanguage(language);
            Wait(0.1f);
            Screenshot(fmt::format("{}-{}", name, engine::EnumName(language)));
        }
        LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
    }
};

/// Puts a pipe with a line in it in place of standard input, and tells at the end whether the line is still unread.
class StandardInputWatch {
public:
    StandardInputWatch() {
        EXPECT_EQ(pipe(ends_), 0);
        // Keeps a copy of the real standard input, because the dup2 below closes the original
        // descriptor.
        saved_ = dup(STDIN_FILENO);
        dup2(ends_[0], STDIN_FILENO);
        // Writes 14 bytes, the 13 characters and the terminating zero. That fits in a pipe's
        // buffer, so the write does not wait for a reader.
        EXPECT_EQ(write(ends_[1], kLine, sizeof kLine), static_cast<ssize_t>(sizeof kLine));
    }
    ~StandardInputWatch() {
        // Standard input is restored before the saved copy is closed, as the copy is the only way
        // back to it.
        dup2(saved_, STDIN_FILENO);
        for (const int end : {saved_, ends_[0], ends_[1]}) close(end);
    }
    // Reading uses the line up, so this can answer truthfully only once. It wants all 14 bytes: if
    // the game had taken even one, 13 would come back and the answer would be false.
    bool Untouched() const {
        char read_back[sizeof kLine] = {};
        // Without this, reading an emptied pipe would wait forever, because the write end is still
        // open here.
        fcntl(ends_[0], F_SETFL, O_NONBLOCK);
        return read(ends_[0], read_back, sizeof read_back) == static_cast<ssize_t>(sizeof kLine);
    }

private:
    static constexpr char kLine[] = ">header\nacgt\n";
    int ends_[2] = {-1, -1};
    int saved_ = -1;
};

TEST_F(FirstStart, AFreshProfileMeasuresTheDeviceOnceWithoutReadingStandardInput) {
    // Has to exist before Start, so that the whole first session runs with the pipe as its
    // standard input.
    const StandardInputWatch input;
    Start({.Scene = "", .Consent = true, .Benchmark = true, .Privacy = true});
    Tap("Consent/Accept");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Detecting/Progress"); }));
    Wait(1.2f);
    EXPECT_GT(FindObject("Detecting/Progress")->Get<engine::Slider>().Fraction(), 0.2f);
    ShootInBothLanguages("first-start-benchmark");

    // The bar is hidden by the time the label reads 100%, so the label is what is waited for.
    ASSERT_TRUE(WaitUntil([] { return TextOf("Detecting/Percent") == "100%"; }));
    EXPECT_FALSE(IsShown("Detecting/Progress"));
    // The processor's part of the score is timed on the wall clock, and a loaded machine or an emulator can score
    // below the lowest level; then the game offers to play anyway, as it would on such a device, at the same quality.
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play") || IsShown("Result/Card/PlayAnyway"); }));
    if (IsShown("Result/Card/PlayAnyway")) Tap("Result/Card/PlayAnyway");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    EXPECT_TRUE(Measured());
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::LowQualityLevelIndex);
    EXPECT_EQ(QualityManager::FarClipPlane(), 800);
    EXPECT_TRUE(input.Untouched());

    // The same options on the same profile: the menu has to come without a second measurement, and
    // the second of waiting shows that nothing leads away from it.
    Start({.Scene = "", .Consent = true, .Benchmark = true, .Privacy = true});
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    Wait(1);
    EXPECT_TRUE(InScene("Menu"));
    EXPECT_TRUE(IsShown("Menu/Play"));

    // Once the device is measured, the menu asks for the privacy confirmation without its music, until it is given.
    ASSERT_TRUE(IsShown("PrivacyConfirmation/Card/Confirm"));
    EXPECT_TRUE(SoundManager::Instance()->MusicMuted());
    ShootInBothLanguages("first-start-privacy");
    Tap("PrivacyConfirmation/Card/Confirm");
    EXPECT_TRUE(BaseProfile::ResolveValue(PrivacyViewController::kConfirmedKey, false));
    // The menu answers at once, while the sound of the confirmation still plays.
    Tap("Menu/Controls");
    EXPECT_TRUE(IsShown("ControlsPage"));
    // The card may take up to five seconds to go, and the music comes back only with that, which
    // is why the mute is checked after it.
    EXPECT_TRUE(WaitUntil([] { return !IsShown("PrivacyConfirmation"); }, 5));
    EXPECT_FALSE(SoundManager::Instance()->MusicMuted());
    // A third session shows that the confirmation was saved and is not asked for again.
    Start({.Scene = "", .Consent = true, .Benchmark = true, .Privacy = true});
    Wait(1);
    EXPECT_FALSE(IsShown("PrivacyConfirmation"));
}

TEST_F(FirstStart, ADeviceWithTooLittleMemoryIsOfferedToPlayAnyway) {
    // Written before Start, so that the game finds the smaller memory size when it looks at the
    // device.
    engine::WriteFile(data_ / "settings.json", R"({"MemoryMb": 512})");
    Start({.Scene = "Menu", .Benchmark = true});
    ASSERT_TRUE(WaitUntil([] { return IsShown("Result/Card/PlayAnyway"); }));
    EXPECT_EQ(TextOf("Detecting/Memory"), "512 MB");
    // The device does not count as measured while the offer is open; accepting it is what records
    // that.
    EXPECT_FALSE(Measured());
    ShootInBothLanguages("first-start-slow-device");

    Tap("Result/Card/PlayAnyway");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    EXPECT_TRUE(Measured());
}

TEST_F(FirstStart, TheQualityButtonsAndTheDrawDistanceApplyUnderTheWaitingPanelAndLast) {
    Start();
    Tap("MenuButtons/Pause");
    Tap("PausePage/Settings");
    ASSERT_TRUE(WaitUntil([] { return !IsShown("PanelWaiting"); }));
    const auto& camera = *CameraManager::Instance()->RigCamera;

    Tap("Quality/HIGH");
    EXPECT_TRUE(IsShown("PanelWaiting"));
    const auto& spinner = FindObject("PanelWaiting/Spinner")->Get<engine::Image>();
    // Holds the sprite of this moment, while spinner refers to the live widget, so the two differ
    // once the ring moves on.
    const Ref<engine::Sprite> frame = spinner.Sprite;
    EXPECT_TRUE(WaitUntil([&] { return spinner.Sprite != frame; }, 0.5f)) << "the ring turns while the game waits";
    ShootInBothLanguages("first-start-quality");
    Wait(3.1f);
    EXPECT_FALSE(IsShown("PanelWaiting"));
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::LowQualityLevelIndex);
    EXPECT_EQ(engine::RenderQuality::Level(), QualityManager::LowQualityLevelIndex);
    EXPECT_TRUE(IsShown("LOW/Chosen"));
    EXPECT_FALSE(IsShown("HIGH/Chosen"));
    // QualityManager's counts and TrafficManager's limits are separate numbers, 15 and 20 against
    // 12 and 12, so a change to one does not show in the other.
    EXPECT_EQ(QualityManager::CountVehicles(), 15);
    EXPECT_EQ(QualityManager::CountPedestrians(), 20);
    EXPECT_EQ(TrafficManager::instance->MaxCountVehicles, 12);
    EXPECT_EQ(TrafficManager::instance->MaxCountPedestrians, 12);
    EXPECT_TRUE(QualityManager::CustomQualitySettings());

    Tap("Draw distance/Slider");
    const float chosen = FindObject("Draw distance/Slider")->Get<engine::Slider>().Value();
    // Strictly between the bounds, so the tap has moved the slider to a value inside its range and
    // not to an end.
    EXPECT_GT(chosen, 180);
    EXPECT_LT(chosen, 650);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), chosen);
    // The camera takes the exact value and the manager reports it as an integer.
    EXPECT_EQ(QualityManager::FarClipPlane(), engine::ToInt(chosen));

    Start();
    Wait(3.1f);
    // Asks for the camera again, since the reference above belongs to the session before. The
    // exact value has to return, so saving only the integer would not do for a fractional
    // distance.
    EXPECT_FLOAT_EQ(CameraManager::Instance()->RigCamera->FarClipPlane(), chosen);
    Tap("MenuButtons/Pause");
    Tap("PausePage/Settings");
    EXPECT_FLOAT_EQ(FindObject("Draw distance/Slider")->Get<engine::Slider>().Value(), chosen);
    EXPECT_TRUE(IsShown("LOW/Chosen"));
}

TEST_F(FirstStart, AnAutoRunEndsWhenTheMenuOpensAndAHeldStepButtonStepsOn) {
    Start();
    const Vec2 stick = CentreOf("OnGroundControls/MoveStick/Base");
    Touch(0, stick);
    Wait(0.05f);
    // The finger goes down on the stick's centre and then moves 50 up. Held for 2.1 seconds, this
    // locks the run, which goes on after the finger lifts.
    Touch(0, stick + Vec2{0, 50});
    Wait(2.1f);
    Lift(0);
    Wait(0.5f);
    ASSERT_TRUE(IsShown("AutoRun/Lock"));
    ASSERT_TRUE(The<Player>().IsSprinting());

    Tap("MenuButtons/Pause");
    EXPECT_FALSE(IsShown("AutoRun/Lock"));
    Tap("PausePage/Settings");
    const auto sensitivity = [] { return FindObject("Sensitivity/Slider")->Get<engine::Slider>().Value(); };
    const float before = sensitivity();
    Tap("Sensitivity/More");
    EXPECT_NEAR(sensitivity(), before + 0.1f, 1e-4f);
    Touch(0, CentreOf("Sensitivity/More"));
    // Long enough for the repeats at 1, 1.25, 1.5, 1.75 and 2 seconds but not for the next at
    // 2.25. With the press that is six steps, and with the tap before it seven steps of 0.1.
    Wait(2.1f);
    Lift(0);
    Wait(0.1f);
    // The press, then a repeat at one second and every quarter after it.
    EXPECT_NEAR(sensitivity(), before + 0.7f, 1e-4f);
    Touch(0, CentreOf("Sensitivity/Less"));
    Wait(0.5f);
    Lift(0);
    // Lifted before the first repeat, so only the press counts: 0.7 less 0.1. The further second
    // would show a repeat that went on after the finger left.
    Wait(1);
    EXPECT_NEAR(sensitivity(), before + 0.6f, 1e-4f);
    ShootInBothLanguages("first-start-sensitivity");

    Press(engine::Key::Escape);
    Tap("PausePage/Resume");
    ASSERT_TRUE(WaitUntil([] { return IsShown("MenuButtons/Pause"); }));
    Wait(0.5f);
    // Checked half a second after resuming, so the menu has to have ended the run and not merely
    // paused it.
    EXPECT_FALSE(The<Player>().IsSprinting());
}

TEST_F(FirstStart, TheQuestPageListsTheActiveQuests) {
    Start();
    Tap("MenuButtons/Pause");
    Tap("PausePage/Quests");
    EXPECT_TRUE(IsShown("QuestsPage/Card/Active/Message"));
    EXPECT_FALSE(IsShown("Quests/Content/QuestRow(Clone)"));
    Press(engine::Key::Escape);
    Tap("PausePage/Resume");

    // A quest as the quest manager holds one that has started.
    auto parcel = std::make_shared<Qwest>();
    parcel->QwestTitle = "Deliver the parcel";
    auto race = std::make_shared<Qwest>();
    race->QwestTitle = "Street race";
    // The list holds bare pointers while the two shared pointers here own the quests. It is filled
    // with the page closed, and the page shows them when it is opened again.
    GameEventManager::instance->ActiveQwests = {parcel.get(), race.get()};
    Tap("MenuButtons/Pause");
    Tap("PausePage/Quests");
    EXPECT_FALSE(IsShown("QuestsPage/Card/Active/Message"));
    const auto rows = engine::ShownWidgets("Quests/Content/QuestRow(Clone)/TitleBar/Title");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Host().Get<engine::Label>().Text, "DELIVER THE PARCEL");
    EXPECT_EQ(rows[1]->Host().Get<engine::Label>().Text, "STREET RACE");
    // Screen y grows upwards, so the first quest's row stands above the second's.
    EXPECT_GT(rows[0]->ScreenRect().y, rows[1]->ScreenRect().y);
    ShootInBothLanguages("first-start-quests");
    // Emptied before the quests are destroyed at the end of the test, or the manager would keep
    // pointers to freed objects.
    GameEventManager::instance->ActiveQwests.clear();
}

TEST_F(FirstStart, TheTutorialsLitControlAloneTakesPointers) {
    Start();
    const auto height = [] { return The<Player>().Host().Position().y; };
    const float standing = height();
    // As the tutorial lights its step.
    UIHighlightsManager::instance->ActivateTutorialHighlights(true, ObjectHightLight_Type::btnSelectTypeAttack);
    Wait(0.5f);
    ShootInBothLanguages("first-start-highlight");

    const Vec2 jump = CentreOf("OnGroundControls/Jump");
    Touch(0, jump);
    Wait(0.3f);
    Lift(0);
    // Measured just after 0.3 seconds of touch. The same touch at the end of the test lifts the
    // hero by more than 0.3, which shows that here the highlight held it back.
    EXPECT_NEAR(height(), standing, 0.05f);
    Tap("Displays/Weapon");
    EXPECT_TRUE(IsShown("Weapons/Card/Weapon2"));
    // The back key, too, works only what a finger could reach, so it waits for the highlight to go.
    Press(engine::Key::Escape);
    EXPECT_TRUE(IsShown("Weapons/Card/Weapon2"));

    UIHighlightsManager::instance->ResetStateAllTutorialHighlight();
    Press(engine::Key::Escape);
    EXPECT_FALSE(IsShown("Weapons/Card/Weapon2"));
    Touch(0, jump);
    Wait(0.3f);
    Lift(0);
    EXPECT_GT(height(), standing + 0.3f);
}

}  // namespace
}  // namespace game
