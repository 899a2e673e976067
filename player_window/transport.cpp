#include "platform/error.h"
#include "player_window/controls.h"

namespace kesmo {

// "Play"
void Form1::Label3_Click() {
    ignoringFailure([&] { controls().MediaPlayer1->play(); });
}

// "Pause"
void Form1::Label4_Click() {
    ignoringFailure([&] { controls().MediaPlayer1->pause(); });
}

// "Stop": halts playback and rewinds, so that "Play" starts from the beginning.
void Form1::Label5_Click() {
    ignoringFailure([&] {
        controls().MediaPlayer1->stop();
        controls().MediaPlayer1->setPosition(0.0);
    });
}

} // namespace kesmo
