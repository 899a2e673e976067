#include "platform/forms/runtime.h"
#include "player_window/form1.h"
#include "player_window/mpeg.h"

namespace kesmo {

// "-": minimises the window.
void Form1::Command11_Click() {
    forms::instance<Form1>().setWindowState(forms::WindowState::Minimised);
}

// The skin stands in for the title bar: the left button drags the window by it.
void Form1::Image1_MouseDown(std::int16_t Button) {
    if (Button == forms::LeftButton) {
        MPEG::DragWindow(*this);
    }
}

} // namespace kesmo
