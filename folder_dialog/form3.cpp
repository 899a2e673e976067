#include "folder_dialog/controls.h"

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/forms/runtime.h"
#include "player_window/controls.h"

#include <algorithm>

namespace kesmo {

std::unique_ptr<forms::Window> Form3::createWindow() {
    return std::make_unique<Controls>(*this);
}

// "Ok": appends the highlighted folder's files to the playlist, and closes. If the folder cannot
// be read, the run time says why, and the dialog stays open for another choice.
void Form3::CmdOk_Click() {
    controls().File1.setPath(controls().Dir1.Path());
    if (controls().File1.ListCount() == 0) {
        MsgBox("Keine Dateien in diesem Ordner", forms::MsgBoxStyle::OkOnly, "Error");
    } else {
        appendListedFiles();
    }
    Unload();
}

void Form3::appendListedFiles() {
    forms::ListBox& playlist = forms::instance<Form1>().controls().List1;
    const int count = controls().File1.ListCount();
    const int fitting = std::min(count, forms::ListBox::capacity - playlist.ListCount());
    for (int index = 0; index < fitting; ++index) {
        controls().File1.setListIndex(index);
        playlist.AddItem(files::join(controls().Dir1.Path(), controls().File1.FileName()));
    }
    if (fitting < count) {
        MsgBox("The playlist is full. The rest of the folder was left out: " +
                   std::to_string(count - fitting) + " of " + std::to_string(count) + " files.",
               forms::MsgBoxStyle::Exclamation, "Error");
    }
}

// "Cancel"
void Form3::CmdCancel_Click() {
    Unload();
}

// The folder list follows the drive list. If the drive cannot be read, it stays where it is.
void Form3::Drive1_Change() {
    ignoringFailure([&] { controls().Dir1.setPath(controls().Drive1.Drive()); });
}

} // namespace kesmo
