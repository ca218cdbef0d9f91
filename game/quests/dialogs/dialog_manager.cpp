/*
 * Queues dialogs and plays them one at a time as a routine that spans many frames. StartDialog
 * checks and stores a dialog, Typing walks through its lines, TypeLine reveals each one letter by
 * letter, and ExitFromDialog cleans up and starts the next in the queue. Button presses reach the
 * running routine only through the flags finishTyping, nextLeprica and replicaFinished, which
 * Continue sets or reads and the routine checks once a frame.
 */
#include "game/quests/dialogs/dialog_manager.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/reflect/json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/localization/localization_manager.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

constexpr int kPortraits = 6;  ///< CaptainSlam, the last speaker, has none

/// Runs the action behind an interstitial when ads are set up, else at once.
void BehindAd(engine::Action action, std::string placement) {
    if (const Ref<AdsManager> ads = AdsManager::instance) {
        ads->ShowAdUnit(std::move(action), std::move(placement));
    } else {
        action();
    }
}

bool Holds(const std::vector<Dialog>& dialogs, const std::string& name) {
    return std::ranges::find(dialogs, name, &Dialog::DialogName) != dialogs.end();
}

}  // namespace

ENGINE_TYPE(DialogManager);

void DialogManager::Describe(Description<DialogManager>& type) {
    type.Field("Dialogs", &DialogManager::Dialogs)
        .Field("DialogText", &DialogManager::DialogText)
        .Field("ActorText", &DialogManager::ActorText)
        .Field("listAvatarCharacter", &DialogManager::listAvatarCharacter)
        .Field("avatarCharacter", &DialogManager::avatarCharacter)
        .Field("DialogPanel", &DialogManager::DialogPanel)
        .Field("MenuManager", &DialogManager::MenuManager)
        .Field("ExportedDialog", &DialogManager::ExportedDialog)
        .Method("Continue", &DialogManager::Continue)
        .Method("ExitFromDialog", &DialogManager::ExitFromDialog)
        .Method("ExportDialog", &DialogManager::ExportDialog)
        .Method("SaveCheckedDialogsAsJson", &DialogManager::SaveCheckedDialogsAsJson);
}

Ref<DialogManager> DialogManager::Instance() {
    if (!instance) throw engine::Error("DialogController is not initialized");
    return instance;
}

void DialogManager::StartDialog(std::string_view jsonFileText) {
    StartDialog(engine::FromJson<Dialog>(jsonFileText));
}

void DialogManager::StartDialog(Dialog dialog) {
    if (const std::string fault = dialog.Fault(); !fault.empty()) {
        Log::Warning("Not playing {}", fault);
        return;
    }
    // Names stay unique in the queue, the dialog on screen included, because ExitFromDialog
    // removes entries by name.
    if (Holds(dialogsStash, dialog.DialogName)) {
        Log::Info("Empty Dialog");
        return;
    }
    dialogsStash.push_back(dialog);
    // A size of 1 means that nothing was playing, so the routine starts here. Later arrivals only
    // wait, and ExitFromDialog starts them in order of arrival.
    if (dialogsStash.size() == 1) StartRoutine(Typing(std::move(dialog)));
}

Routine DialogManager::Typing(Dialog dialog) {
    co_await engine::FrameEnd();
    Pause(true);
    if (MenuManager) {
        panelBeforeDialog = MenuManager->GetCurrentPanel();
        MenuManager->OpenPanel(DialogPanel);
    }
    DialogText->Text.clear();
    // TypeLine holds a reference to one of these lines across frames, so the dialog has to stay in
    // place in this member while it plays. ExitFromDialog also takes the name to remove from here.
    currentDialog = std::move(dialog);

    // Starts at index 0, which exists because StartDialog refuses a dialog without lines. With
    // three lines the loop breaks at index 2, after the player has dismissed the last one.
    while (true) {
        co_await TypeLine(engine::At(currentDialog.Replics, indexLeprica));
        while (!nextLeprica) co_await engine::FrameEnd();
        // A nextLeprica left set would let the following line pass without waiting for the player.
        replicaFinished = nextLeprica = false;
        DialogText->Text.clear();
        if (indexLeprica == engine::Count(currentDialog.Replics) - 1) break;
        ++indexLeprica;
    }
    ExitFromDialog();
}

Routine DialogManager::TypeLine(const DialogReplica& line) {
    const std::string actor = LocalizationManager::Translated(line.Actor);
    ActorText->Text = actor;
    if (const Ref<LocalizationManager> localization = LocalizationManager::instance) {
        ActorText->Font = localization->GetFontForCurrentLanguage();
        DialogText->Font = ActorText->Font;
    }
    if (const Ref<engine::Sprite> avatar = GetAvatar(actor); avatar && avatarCharacter) {
        avatarCharacter->Sprite = avatar;
    }

    const std::string whole = LocalizationManager::Translated(line.Replica);
    // Decoded to code points so that a letter of several bytes is appended whole; stepping through
    // the bytes would put broken UTF-8 on the label.
    const std::u32string letters = engine::DecodeUtf8(whole);
    for (size_t shown = 0; shown < letters.size() && !finishTyping; ++shown) {
        DialogText->Text += engine::EncodeUtf8(letters.substr(shown, 1));
        // Turns true as the last letter appears, at shown 4 for a text of five, so a press from
        // then on moves to the next line.
        replicaFinished = shown + 1 == letters.size();
        co_await engine::FrameEnd();
    }
    // The player asked for the rest: the full text replaces the partial one, and the request is
    // cleared so that it doesn't cut the next line short.
    if (finishTyping) {
        DialogText->Text = whole;
        finishTyping = false;
        replicaFinished = true;
    }
}

// What a press means is decided when the action runs, not when the button is hit, since an ad may
// come in between.
void DialogManager::Continue() {
    BehindAd({this,
              [this] {
                  if (replicaFinished) {
                      nextLeprica = true;
                  } else {
                      finishTyping = true;
                  }
              }},
             "FA_Continue_Dialog");
}

void DialogManager::ExitFromDialog() {
    BehindAd({this,
              [this] {
                  if (MenuManager && panelBeforeDialog) MenuManager->OpenPanel(panelBeforeDialog);
                  indexLeprica = 0;
                  replicaFinished = finishTyping = nextLeprica = false;
                  Pause(false);
                  // Ends a Typing routine that is still waiting when the player leaves midway. It
                  // has to come before the StartRoutine below, which would otherwise be stopped
                  // too.
                  StopRoutines();
                  std::erase_if(dialogsStash,
                                [&](const Dialog& each) { return each.DialogName == currentDialog.DialogName; });
                  if (const Ref<AutoRunManager> autoRun = AutoRunManager::Instance()) autoRun->StopAutoRun();
                  // The member is emptied before the call, so the action runs once and may set a
                  // new one for a later dialog.
                  if (const engine::Action finished = std::exchange(task_FinishedDialog, {})) finished();
                  if (!dialogsStash.empty()) StartRoutine(Typing(dialogsStash.front()));
              }},
             "FA_Exit_Dialog");
}

Ref<engine::Sprite> DialogManager::GetAvatar(std::string_view name) const {
    for (int index = 0; index < kPortraits; ++index) {
        // The index check covers a portrait list shorter than the enum: with four sprites, Jackson
        // at index 4 gives null.
        if (engine::EnumName(static_cast<nameQwestNP>(index)) == name && index < engine::Count(listAvatarCharacter)) {
            return engine::At(listAvatarCharacter, index);
        }
    }
    return nullptr;
}

void DialogManager::Pause(bool pause) {
    if (pause) {
        if (!GameplayUtils::OnPause()) GameplayUtils::PauseGame();
        timeWasFreezed = true;
    } else if (std::exchange(timeWasFreezed, false)) {
        GameplayUtils::ResumeGame();
    }
}

void DialogManager::OnFrame() {
    // Something else resumed play while the dialog is open.
    if (timeWasFreezed && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // The field is emptied as it is read, so a second call does nothing, even when the dialog was
    // turned down for its name.
    Dialog dialog = engine::FromJson<Dialog>(std::exchange(ExportedDialog, {}));
    if (Holds(Dialogs, dialog.DialogName)) {
        Log::Info("Dialog {} already exists in list.", dialog.DialogName);
        return;
    }
    Log::Info("{} added in list.", dialog.DialogName);
    Dialogs.push_back(std::move(dialog));
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](const Dialog& dialog) { return dialog.SaveDialog; });
}

}  // namespace game
