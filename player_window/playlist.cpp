#include "platform/error.h"
#include "player_window/controls.h"

namespace kesmo {

// An entry was selected, by the user or from code: it plays.
void Form1::List1_Click() {
    ignoringFailure([&] { openSelectedEntry(); });
}

// "<<": the previous entry. From the first one, it selects nothing.
void Form1::Label6_Click() {
    ignoringFailure([&] { moveSelection(-1); });
}

// ">>": the next entry. With nothing selected, that is the first one.
void Form1::Label7_Click() {
    ignoringFailure([&] { moveSelection(+1); });
}

// "Hinzufügen": lets the user pick a folder, whose files the dialog appends.
void Form1::Command7_Click() const {
    services_.showFolderDialog();
}

// "Entfernen": removes the selected entry. What is playing plays on.
void Form1::Command8_Click() {
    ignoringFailure([&] { controls().List1.RemoveItem(controls().List1.ListIndex()); });
}

// "Alle Entfernen": empties the playlist. What is playing plays on.
void Form1::Command10_Click() {
    controls().List1.Clear();
}

void Form1::openSelectedEntry() {
    controls().MediaPlayer1->open(controls().List1.List(controls().List1.ListIndex()));
    controls().Text3.setText(controls().MediaPlayer1->fileName());
}

// The list raises Click for the new selection, and refuses one beyond its ends.
void Form1::moveSelection(int step) {
    controls().List1.setListIndex(controls().List1.ListIndex() + step);
}

} // namespace kesmo
