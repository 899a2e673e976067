#include "platform/forms/qt/folder_view.h"

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/forms/qt/text.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace kesmo::forms {

// Indents each row and puts a small folder before it, filled for those that are open.
class FolderView::Painter final : public QStyledItemDelegate {
public:
    explicit Painter(FolderView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The list is narrow, so only the last few levels are told apart by their indent.
        constexpr int indentedLevels = 4;
        constexpr int indentStep = 3;
        constexpr int iconWidth = 12;
        const int deepest = view_.openRow() + 1;
        const int level = std::min(index.row(), deepest) - std::max(deepest - indentedLevels, 0);
        const int indent = 1 + std::max(level, 0) * indentStep;

        QStyleOptionViewItem text = option;
        text.rect.adjust(indent + iconWidth, 0, 0, 0);
        QStyledItemDelegate::paint(painter, text, index);

        const QColor colour = option.palette.color(QPalette::Text);
        painter->save();
        painter->translate(option.rect.left() + indent + 0.5, option.rect.center().y() - 3.5);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(index.row() < deepest ? QBrush(colour) : QBrush());
        painter->drawPolygon(QPolygon({{0, 0}, {4, 0}, {5, 2}, {10, 2}, {10, 8}, {0, 8}}));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2);
    }

private:
    FolderView& view_;
};

FolderView::FolderView() {
    setItemDelegate(new Painter(*this));
    setTextElideMode(Qt::ElideMiddle); // albums often differ only at the end of their names
}

void FolderView::showFolder(const std::string& drive, const std::string& folder) {
    way_ = files::wayDown(drive, folder);
    std::vector<std::string> names;
    std::ranges::transform(way_, std::back_inserter(names), files::nameOf);
    // A folder that cannot be read shows as empty. Importing it tells the user why.
    ignoringFailure(
        [&] { std::ranges::move(files::foldersIn(folder), std::back_inserter(names)); });
    assign(std::move(names));
    select(openRow());
    // As much of the way as leaves half of the list to the subfolders.
    const int rowsInSight = height() / sizeHintForRow(0);
    scrollTo(model()->index(std::max(openRow() - rowsInSight / 2, 0), 0), PositionAtTop);
}

void FolderView::open(const std::string& folder) {
    showFolder(std::string(way_.front()), folder);
}

// Highlights the folder that was open, so that the user goes on from there among its siblings.
void FolderView::goUp() {
    const std::string left = way_.back();
    open(pathOf(std::max(openRow() - 1, 0)));
    for (int row = openRow() + 1; row < std::ssize(rows()); ++row) {
        if (pathOf(row) == left) {
            select(row);
        }
    }
}

std::string FolderView::pathOf(int row) const {
    const auto index = static_cast<std::size_t>(row);
    return row <= openRow() ? way_.at(index) : files::join(way_.back(), rows().at(index));
}

void FolderView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click may have scrolled another row under the pointer.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        open(highlighted());
    }
}

void FolderView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        open(highlighted());
        break;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        goUp();
        break;
    default:
        ListView::keyPressEvent(event);
    }
}

// Most names are too long for the list, so resting the pointer on one shows it whole.
bool FolderView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return ListView::viewportEvent(event);
    }
    const auto& help = static_cast<const QHelpEvent&>(*event);
    if (const QModelIndex index = indexAt(help.pos()); index.isValid()) {
        QToolTip::showText(help.globalPos(), asToolTip(index.data().toString()), viewport(),
                           visualRect(index));
    }
    return true;
}

} // namespace kesmo::forms
