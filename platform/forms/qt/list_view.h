#pragma once

#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <string>
#include <vector>

namespace kesmo::forms {

/// A list of one-line texts that are kept as bytes. Its one selected row changes only by a click,
/// by a key and by select(), never as a side effect of the focus or of other rows.
class ListView : public QListView {
public:
    ListView();

    /// Called when the user has clicked a row, or moved the selection with a key.
    std::function<void()> onPick = [] {};

    const std::vector<std::string>& rows() const { return model_.rows(); }
    void append(std::string row) { model_.append(std::move(row)); }
    void remove(int row);
    void assign(std::vector<std::string> rows) { model_.assign(std::move(rows)); }

    /// -1 stands for none.
    int selected() const { return currentIndex().row(); }
    void select(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* /*event*/) override {}
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    class Model final : public QAbstractListModel {
    public:
        const std::vector<std::string>& rows() const { return rows_; }
        void append(std::string row);
        void remove(int row);
        void assign(std::vector<std::string> rows);

        int rowCount(const QModelIndex& parent) const override;
        QVariant data(const QModelIndex& index, int role) const override;

    private:
        std::vector<std::string> rows_;
    };

    Model model_;
};

} // namespace kesmo::forms
