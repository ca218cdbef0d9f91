#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/quests/dialogs/dialog.h"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class MenuPanelManager;

/// Plays dialogs on the dialog panel, typing each line out with its speaker's name and portrait while play waits.
/// Dialogs asked for meanwhile wait their turn.
class DialogManager : public Component, public SceneInstance<DialogManager> {
public:
    std::vector<Dialog> Dialogs;  ///< the designer's library
    Ref<engine::Label> DialogText;
    Ref<engine::Label> ActorText;
    std::vector<Ref<engine::Sprite>> listAvatarCharacter;  ///< in the order of nameQwestNP
    Ref<engine::Image> avatarCharacter;
    Ref<engine::Animator> DialogPanel;
    Ref<game::MenuPanelManager> MenuManager;
    std::string ExportedDialog;  ///< a dialog's JSON, for ExportDialog to add to the library

    /// Run once when the dialog on screen closes.
    engine::Action task_FinishedDialog;

    /// Throws when the scene has no dialog panel.
    static Ref<DialogManager> Instance();

    /// A dialog without lines, or with an empty line, is refused with a log line.
    void StartDialog(std::string_view jsonFileText);
    void StartDialog(Dialog dialog);
    void StartDialog(int dialogIndexInList) { StartDialog(engine::At(Dialogs, dialogIndexInList)); }

    /// Shows the rest of the line being typed, or goes on to the next.
    void Continue();
    void ExitFromDialog();

    /// The portrait of a character by its shown name; CaptainSlam has none.
    Ref<engine::Sprite> GetAvatar(std::string_view name) const;
    void Pause(bool pause);

    bool IsPlaying() const { return !dialogsStash.empty(); }
    const std::vector<Dialog>& Queue() const { return dialogsStash; }

    /// Adds the dialog in ExportedDialog to the library, unless one of that name is there.
    void ExportDialog();
    /// Takes the dialogs marked for saving out of the library.
    void SaveCheckedDialogsAsJson();

    static void Describe(Description<DialogManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    Routine Typing(Dialog dialog);
    Routine TypeLine(const DialogReplica& line);

    std::vector<Dialog> dialogsStash;  ///< its head is on screen
    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    Ref<engine::Animator> panelBeforeDialog;
    Dialog currentDialog;
    bool timeWasFreezed = false;
};

}  // namespace game
