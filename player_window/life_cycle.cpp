#include "platform/forms/runtime.h"
#include "player_window/controls.h"

namespace kesmo {

std::unique_ptr<forms::Window> Form1::createWindow() {
    return std::make_unique<Controls>(*this);
}

void Form1::Form_Load() {
    constexpr forms::Colour yellow{255, 255, 0};
    controls().picScroll.setForeColor(yellow);
    controls().picScroll.setFontSize(10);
    FollowPosition = 1;
}

void Form1::Form_Unload(std::int16_t& /*Cancel*/) {
    StopScroll = -1;
}

// "x": closes the window and ends the program at once.
void Form1::Command9_Click() {
    StopScroll = -1;
    Unload();
    forms::End();
}

} // namespace kesmo
