/*
 * Fills the drive, folder and file controls from the file system and gives back what is selected
 * as paths or names in bytes. The drive and folder lists start from the process's current folder,
 * while the file list is plain data without a widget. No control here passes its choice on to
 * another: the caller does that through setPath().
 */
#include "platform/forms/file_controls.h"

#include "platform/error.h"
#include "platform/files/drives.h"
#include "platform/files/folders.h"
#include "platform/forms/qt/folder_view.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_widget.h"

#include <QComboBox>

namespace kesmo::forms {
namespace {

std::string currentDrive() {
    return files::driveOf(files::currentFolder(), files::drives());
}

} // namespace

DriveList::DriveList(Window& window, const ControlDefinition& definition, Handler onChange)
    : Control(window, new QComboBox, definition), drives_(files::drives()) {
    auto& box = as<QComboBox>();
    QPalette palette = box.palette(); // closed, the box is drawn in a button's colours
    palette.setBrush(QPalette::Button, palette.base());
    palette.setBrush(QPalette::ButtonText, palette.text());
    box.setPalette(palette);

    const std::string current = files::driveOf(files::currentFolder(), drives_);
    for (const std::string& drive : drives_) {
        // The box is narrow, and it is the end of the path that tells the volumes apart.
        constexpr int frameAndArrow = 26;
        const QString path = displayedOnOneLine(drive);
        // The text is cut once, here, so the box needs its final width by now. At 100 pixels, 74
        // are left for the path, and a longer one loses its start; the tool tip keeps it whole.
        box.addItem(box.fontMetrics().elidedText(path, Qt::ElideLeft, box.width() - frameAndArrow));
        box.setItemData(box.count() - 1, asToolTip(path), Qt::ToolTipRole);
        if (drive == current) {
            box.setCurrentIndex(box.count() - 1);
        }
    }
    // Connected only after the filling, because the first addItem() and setCurrentIndex() also
    // change the index and would call the handler during construction.
    QObject::connect(&box, &QComboBox::currentIndexChanged,
                     window.widget().eventFor(std::move(onChange)));
}

std::string DriveList::Drive() const {
    // Rows were added in the order of drives_, so the index fits both. With nothing selected, -1
    // turns into a huge index and at() throws.
    return drives_.at(static_cast<std::size_t>(as<QComboBox>().currentIndex()));
}

FolderList::FolderList(Window& window, const ControlDefinition& definition)
    : Control(window, new FolderView, definition) {
    as<FolderView>().showFolder(currentDrive(), files::currentFolder());
}

std::string FolderList::Path() const {
    return as<FolderView>().highlighted();
}

void FolderList::setPath(const std::string& path) {
    // If the current folder is /mnt/a/music on the drive /mnt/a, then /mnt/a opens /mnt/a/music.
    // Another drive opens at its top.
    const std::string folder = path == currentDrive() ? files::currentFolder() : path;
    // Has to come before the view changes, since showFolder() shows an unreadable folder as empty
    // instead of failing.
    files::requireReadable(folder);
    as<FolderView>().showFolder(files::driveOf(folder, files::drives()), folder);
}

void FileList::setPath(const std::string& folder) {
    // If this throws, the old names and selection both stay.
    names_ = files::filesIn(folder, pattern_);
    selected_.clear();
}

void FileList::setListIndex(int index) {
    if (index < 0 || index >= ListCount()) {
        throw Error("The folder has no file at position " + std::to_string(index));
    }
    selected_ = names_[static_cast<std::size_t>(index)];
}

} // namespace kesmo::forms
