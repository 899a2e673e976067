#include "player_window/controls.h"

namespace kesmo {

// "Details AUS", "Details EIN": the caption says what a click does, and is the only record of
// which view is showing.
void Form1::Label8_Click() {
    if (controls().Label8.Caption() == Controls::detailsOff) {
        showDetails(false);
    } else if (controls().Label8.Caption() == Controls::detailsOn) {
        showDetails(true);
    }
}

void Form1::showDetails(bool shown) {
    Controls& all = controls();
    const std::initializer_list<forms::Control*> panel{
        &all.Text1,   &all.Text2, &all.Text3,    &all.Label1,   &all.Label2,
        &all.Slider1, &all.List1, &all.Command7, &all.Command8, &all.Command10};
    for (forms::Control* control : panel) {
        control->setVisible(shown);
    }
    all.Label8.setCaption(shown ? Controls::detailsOff : Controls::detailsOn);
    all.picScroll.setVisible(!shown);
}

} // namespace kesmo
