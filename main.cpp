#include "folder_dialog/form3.h"
#include "platform/forms/runtime.h"
#include "platform/media/player.h"
#include "player_window/form1.h"

int main() {
    using namespace kesmo;

    forms::Runtime runtime("Kesmo's Player");
    runtime.declare<Form3>();
    runtime.declare<Form1>(Form1::Services{
        .makeMediaPlayer = [] { return media::makePlayer(); },
        .showFolderDialog = [] { forms::instance<Form3>().Show(forms::Modality::Modal); }});
    runtime.run(forms::instance<Form1>());
}
