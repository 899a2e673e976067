#include "platform/error.h"
#include "player_window/controls.h"

#include <cmath>
#include <limits>

namespace kesmo {
namespace {

// To the nearest second, a half to the even one.
std::int32_t wholeSeconds(double seconds) {
    const double whole = std::nearbyint(seconds);
    if (!(std::abs(whole) <= std::numeric_limits<std::int32_t>::max())) {
        throw Error("The media player reports an impossible time");
    }
    return static_cast<std::int32_t>(whole);
}

} // namespace

// Makes the fields and the slider follow the playback, and at a track's end goes on to the next.
void Form1::Timer1_Timer() {
    const double reading = controls().MediaPlayer1->position();
    if (reading == media::MediaPlayer::nothingLoaded || std::isnan(reading)) {
        return;
    }

    const std::int32_t position = wholeSeconds(controls().MediaPlayer1->position());
    controls().Text1.setText(std::to_string(position));
    if (FollowPosition == 1) {
        controls().Slider1.setValue(position);
    }
    const std::int32_t length = wholeSeconds(controls().MediaPlayer1->length());
    controls().Text2.setText(std::to_string(length));
    controls().Slider1.setMax(length);

    // An entry that will not open leaves the old track at its end, so the next tick passes it over.
    if (length != 0 && position == length) {
        ignoringFailure([&] {
            moveSelection(+1);
            openSelectedEntry();
        });
    }
}

// Holding the slider pauses, and leaves its handle to the mouse.
void Form1::Slider1_MouseDown() {
    controls().MediaPlayer1->pause();
    FollowPosition = 0;
    pressFoundRange_ = controls().Slider1.Max() > 0;
}

// Letting go plays from where the handle was left. Until the length is known the slider has no
// range, and a handle that could not leave 0 says nothing about where to go.
void Form1::Slider1_MouseUp() {
    controls().MediaPlayer1->play();
    FollowPosition = 1;
    if (const std::int32_t second = controls().Slider1.Value(); pressFoundRange_ || second > 0) {
        controls().MediaPlayer1->setPosition(second);
    }
}

} // namespace kesmo
