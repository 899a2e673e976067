#include "platform/forms/qt/list_view.h"

#include "platform/forms/qt/text.h"

#include <QKeyEvent>

namespace kesmo::forms {

ListView::ListView() {
    setModel(&model_);
    setUniformItemSizes(true); // so that only the rows in sight are ever converted and measured
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(true); // when scaled up, the bevel leaves a gap
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ListView::remove(int row) {
    if (row == selected()) {
        select(-1); // or Qt would select a neighbour
    }
    model_.remove(row);
}

void ListView::select(int row) {
    const QModelIndex index = model_.index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void ListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex clicked = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && clicked.isValid()) {
        select(clicked.row());
        onPick();
    }
}

void ListView::keyPressEvent(QKeyEvent* event) {
    const int before = selected();
    QListView::keyPressEvent(event);
    if (selected() != before) {
        onPick();
    }
}

// The base class would make the first row the current one.
void ListView::focusInEvent(QFocusEvent* /*event*/) {
    viewport()->update();
}

// Before it is shown, the list may not know how many rows it has room for.
void ListView::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    if (!event->spontaneous()) { // not when the window is restored
        scrollTo(currentIndex());
    }
}

// Keeps the current row and the selected row the same, whichever modifier keys are held.
QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& /*index*/,
                                                               const QEvent* /*event*/) const {
    return QItemSelectionModel::ClearAndSelect;
}

void ListView::Model::append(std::string row) {
    beginInsertRows({}, rowCount({}), rowCount({}));
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ListView::Model::remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ListView::Model::assign(std::vector<std::string> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ListView::Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ListView::Model::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return displayedOnOneLine(rows_[static_cast<std::size_t>(index.row())]);
}

} // namespace kesmo::forms
