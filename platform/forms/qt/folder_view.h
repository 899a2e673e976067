#pragma once

#include "platform/forms/qt/list_view.h"

namespace kesmo::forms {

/// Shows the way from a drive down to the open folder, and that folder's subfolders. A click or an
/// arrow key highlights a folder; a double click, Enter or Right opens it; Left goes up.
class FolderView final : public ListView {
public:
    FolderView();

    /// Opens and highlights `folder`, which lies on `drive`.
    void showFolder(const std::string& drive, const std::string& folder);
    /// The full path of the highlighted folder.
    std::string highlighted() const { return pathOf(selected()); }

private:
    class Painter;

    void open(const std::string& folder);
    void goUp();
    std::string pathOf(int row) const;
    int openRow() const { return static_cast<int>(way_.size()) - 1; }

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    std::vector<std::string> way_; ///< full paths; the rows after these are the subfolders
};

} // namespace kesmo::forms
