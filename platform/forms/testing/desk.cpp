/*
 * Plays the user for a test: it sends mouse and keyboard input to the program's windows and reads
 * back what they show. Each wait of the program ends up in Desk::deliverEvents, which runs the
 * next queued step or, with none left, moves the clock on by the length of the wait. The input
 * functions first work out a spot in window coordinates, so the control must be in a window that
 * already has its native handle.
 */
#include "platform/forms/testing/desk.h"

#include "platform/forms/qt/window_widget.h"
#include "platform/forms/runtime.h"

#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace kesmo::forms::testing {
namespace {

// Input goes in through the window, so that stacking, hiding and modality all have their say.
struct Spot {
    QWindow* window;
    QPoint point;
};

Spot spotIn(const QWidget& widget, QPoint point) {
    return {widget.window()->windowHandle(), widget.mapTo(widget.window(), point)};
}

Spot spotAlong(const Control& control, double along) {
    const QWidget& widget = control.widget();
    // The last pixel is at width - 1, so 1 still hits the control: at a width of 101, 0.5 gives 50
    // and 1 gives 100.
    return spotIn(widget, {qRound(along * (widget.width() - 1)), widget.height() / 2});
}

QListView& viewOf(const Control& list) {
    return dynamic_cast<QListView&>(list.widget());
}

Spot spotOnRow(const Control& list, int row) {
    const QListView& view = viewOf(list);
    const QRect first = view.visualRect(view.model()->index(0, 0));
    // Counting in heights of the first row also gives a spot where no row is: at 20 pixels each,
    // row 3 is 60 below the first. This takes all rows to be equally high.
    return spotIn(*view.viewport(), first.center() + QPoint(0, row * first.height()));
}

void clickAt(const Spot& spot) {
    QTest::mouseClick(spot.window, Qt::LeftButton, {}, spot.point);
}

void doubleClickAt(const Spot& spot) {
    QTest::mouseDClick(spot.window, Qt::LeftButton, {}, spot.point);
}

class PaintWatch final : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

Desk::Desk() {
    // Qt reads this when its application object is made, so the Desk has to come before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Desk::pass(std::chrono::milliseconds time) {
    // The clock moves first, so that the loop finds the timers due.
    now += static_cast<std::uint32_t>(time.count());
    DoEvents();
}

void Desk::deliverEvents(std::chrono::milliseconds limit) {
    QCoreApplication::processEvents();
    // With no time to wait, pending events are all there is to do, and no step is used up.
    if (limit.count() == 0) {
        return;
    }
    ++waits;
    if (steps_.empty()) {
        now += static_cast<std::uint32_t>(limit.count());
        idle_ += limit;
        // Waits add up until a step runs. With waits of 7 seconds, the ninth makes 63 and ends the
        // program.
        if (idle_ > std::chrono::minutes(1)) {
            ADD_FAILURE() << "The test has no step left, and the program is still waiting";
            End();
        }
        return;
    }
    idle_ = {};
    // The step leaves the queue before it runs, because it may wait itself, as in a message box,
    // and the next step must then be in front.
    const Handler step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

void click(const Control& control) {
    clickAt(spotAlong(control, 0.5));
}

void doubleClick(const Control& control) {
    doubleClickAt(spotAlong(control, 0.5));
}

void press(const Control& control, double along, std::int16_t Button) {
    const Spot spot = spotAlong(control, along);
    // The number is taken as Qt's own: 1 is the left button, 2 the right and 4 the middle one.
    QTest::mousePress(spot.window, static_cast<Qt::MouseButton>(Button), {}, spot.point);
}

void dragTo(const Control& control, double along) {
    const Spot spot = spotAlong(control, along);
    QTest::mouseMove(spot.window, spot.point);
}

void release(const Control& control, double along, std::int16_t Button) {
    const Spot spot = spotAlong(control, along);
    QTest::mouseRelease(spot.window, static_cast<Qt::MouseButton>(Button), {}, spot.point);
}

void clickRow(const Control& list, int row) {
    clickAt(spotOnRow(list, row));
}

void doubleClickRow(const Control& list, int row) {
    doubleClickAt(spotOnRow(list, row));
}

void type(const Control& control, std::string_view key) {
    const QKeyCombination keys = QKeySequence(QString::fromStdString(std::string(key)))[0];
    // The key goes to the window, which hands it to the widget with the focus, so the focus has to
    // be set first.
    control.widget().setFocus();
    QTest::keyClick(control.widget().window()->windowHandle(), keys.key(),
                    keys.keyboardModifiers());
}

void closeByWindowSystem(Form& form) {
    // Closing the native window brings the widget a close event, so the form's unload decides as
    // it would for a user.
    form.hWnd()->windowHandle()->close();
}

bool hasFocus(const Control& control) {
    return control.widget().window()->focusWidget() == &control.widget();
}

std::vector<std::string> rowsInSight(const Control& list) {
    const QListView& view = viewOf(list);
    std::vector<std::string> rows;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        const QModelIndex index = view.model()->index(row, 0);
        // A row that is cut off at the edge does not count.
        if (view.viewport()->rect().contains(view.visualRect(index))) {
            rows.push_back(index.data().toString().toStdString());
        }
    }
    return rows;
}

std::pair<int, int> rowsWithColour(const Control& control, Colour colour) {
    const QWidget& widget = control.widget();
    // The window is grabbed rather than the control, so what lies over or behind it shows too. The
    // geometry fits because place() makes the window the control's parent. Rows count from the
    // control's top.
    const QImage image = control.widget().window()->grab(widget.geometry()).toImage();
    std::pair rows(-1, -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Every channel has to be less than 100 off: for pure red, (200, 90, 90) is near, but
            // (255, 100, 0) is not.
            if (std::max({std::abs(pixel.red() - colour.red),
                          std::abs(pixel.green() - colour.green),
                          std::abs(pixel.blue() - colour.blue)}) < 100) {
                rows = {rows.first < 0 ? y : rows.first, y};
            }
        }
    }
    return rows;
}

bool repaints(const Control& control, const Handler& action) {
    // Painting that was already pending is done before the watch starts, or it would be blamed on
    // the action.
    QCoreApplication::processEvents();
    PaintWatch watch;
    control.widget().installEventFilter(&watch);
    action();
    QCoreApplication::processEvents();
    return watch.painted;
}

std::string dismissMessage() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    if (boxes.size() != 1) {
        return std::to_string(boxes.size()) + " boxes";
    }
    QMessageBox& box = *boxes.front();
    // This only hides the box. It lives on in MsgBox until the loop there sees that it is gone, so
    // it can still be read below.
    box.accept();
    const QString icon = box.icon() == QMessageBox::NoIcon ? "" : "(!) ";
    // Markup is reduced to what the user would read.
    const QString shown = box.textFormat() == Qt::PlainText
                              ? box.text()
                              : QTextDocumentFragment::fromHtml(box.text()).toPlainText();
    return (icon + box.windowTitle() + ": " + shown).toStdString();
}

int windowCount() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* window) {
        // Message boxes are top-level widgets too, but are not counted.
        return dynamic_cast<WindowWidget*>(window) != nullptr;
    }));
}

} // namespace kesmo::forms::testing
