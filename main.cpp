#include "folder_dialog/form3.h"
#include "platform/forms/runtime.h"
#include "platform/media/player.h"
#include "player_window/form1.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main() {
    using namespace kesmo;

#ifdef __GLIBC__
    // Large buffers go back to the system. Otherwise the heap of each track's thread keeps its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    forms::Runtime runtime("Kesmo's Player");
    runtime.declare<Form3>();
    runtime.declare<Form1>(Form1::Services{
        .makeMediaPlayer = [] { return media::makePlayer(); },
        .showFolderDialog = [] { forms::instance<Form3>().Show(forms::Modality::Modal); }});
    runtime.run(forms::instance<Form1>());
}
