/*
 * Implements the standard controls with Qt widgets. A control's constructor makes the widget and
 * hands it to the window through Control; later calls reach it with as<>(), an unchecked cast that
 * relies on the type made there. Handlers go through the window's eventFor() before a widget gets
 * them, except for the Timer's, which goes to addTimer(). The controls hold no values of their
 * own: reading and writing go straight to the widget.
 */
#include "platform/forms/controls.h"

#include "platform/error.h"
#include "platform/forms/qt/canvas.h"
#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/list_view.h"
#include "platform/forms/qt/look.h"
#include "platform/forms/qt/pictures.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <utility>

namespace kesmo::forms {
namespace {

// In the widgets below, Qt passes the second press of a double click on to mousePressEvent(), so
// quick clicks each count.

class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(Handler onClick) : onClick_(std::move(onClick)) {}

private:
    void mousePressEvent(QMouseEvent* /*event*/) override {} // accepted, so the release comes here

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Dragging off the label before letting go calls the click off.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
        }
    }

    Handler onClick_;
};

class ImageWidget final : public QWidget {
public:
    ImageWidget(Picture picture, MouseHandler onMouseDown)
        : picture_(loadForScreen(picture)), onMouseDown_(std::move(onMouseDown)) {
        // Qt then does not clear the background first, so the picture has to cover the whole
        // widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The button's number is passed on unchanged, so these constants must equal Qt's. Further
        // buttons come through as well, with Qt's own numbers.
        static_assert(LeftButton == Qt::LeftButton && RightButton == Qt::RightButton &&
                      MiddleButton == Qt::MiddleButton);
        onMouseDown_(static_cast<std::int16_t>(event->button()));
    }

    QPixmap picture_;
    MouseHandler onMouseDown_;
};

class SliderWidget final : public QSlider {
public:
    SliderWidget(Handler onMouseDown, Handler onMouseUp)
        : QSlider(Qt::Horizontal), onMouseDown_(std::move(onMouseDown)),
          onMouseUp_(std::move(onMouseUp)) {
        // Qt's own default runs to 99. This one stays at 0 until setMax() is called.
        setRange(0, 0);
    }

private:
    void mousePressEvent(QMouseEvent* event) override {
        // Set before the call to mouseMoveEvent(), which ignores a slider that is not held. The
        // value moves first, so the MouseDown handler already reads the new one.
        const bool wasHeld = std::exchange(held_, true);
        mouseMoveEvent(event);
        if (!wasHeld) {
            onMouseDown_();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (held_) {
            const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
            // Centres the handle under the mouse. With a width of 210, a handle of 10 and a
            // maximum of 100, a press at 105 lies 100 along a way of 200 and gives 50. Qt clamps
            // places beyond either end.
            const int along = event->position().toPoint().x() - handle / 2;
            setValue(QStyle::sliderValueFromPosition(0, maximum(), along, width() - handle));
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // buttons() tells which are still down after this release, so letting go of one of two
        // does not end the hold.
        if (event->buttons() == Qt::NoButton) {
            letGo();
        }
    }

    // After any of these, the button's release may never arrive.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate ||
            event->type() == QEvent::Hide) {
            letGo();
        }
        return QSlider::event(event);
    }

    void letGo() {
        // Clears the flag before calling the handler. If the handler hides the slider or opens a
        // dialog, letGo() runs again and finds nothing to do.
        if (std::exchange(held_, false)) {
            onMouseUp_();
        }
    }

    Handler onMouseDown_;
    Handler onMouseUp_;
    bool held_ = false;
};

class EntryList final : public ListView {
public:
    EntryList() { setTextElideMode(Qt::ElideLeft); }

    // Full paths all begin alike, so typing would only ever pick the next one.
    void keyboardSearch(const QString& /*search*/) override {}
};

} // namespace

Control::Control(Window& window, QWidget* widget, const ControlDefinition& definition)
    : widget_(widget) {
    window.widget().place(*widget, definition);
}

bool Control::Visible() const {
    // isVisible() would also be false while the window itself is not shown; this asks about the
    // control's own setting.
    return !widget_->isHidden();
}

void Control::setVisible(bool visible) {
    widget_->setVisible(visible);
}

// Qt takes a single "&" in a button's text as the mark of a shortcut key, so "Play & Stop" is
// handed over as "Play && Stop".
CommandButton::CommandButton(Window& window, const ControlDefinition& definition, Handler onClick)
    : Control(window, new QPushButton(displayed(definition.caption).replace('&', "&&")),
              definition) {
    QObject::connect(&as<QPushButton>(), &QPushButton::clicked,
                     window.widget().eventFor(std::move(onClick)));
}

Label::Label(Window& window, const ControlDefinition& definition, Handler onClick)
    : Control(window, new LabelWidget(window.widget().eventFor(std::move(onClick))), definition) {
    auto& label = as<QLabel>();
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignTop | (definition.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    // Needed for an empty caption too: Caption() cuts off the first character, which setCaption()
    // puts there.
    setCaption(definition.caption);
}

std::string Label::Caption() const {
    return as<QLabel>().text().sliced(1).toStdString();
}

void Label::setCaption(std::string_view caption) {
    // Qt never breaks a line after blanks alone, so something unseen has to stand before them.
    constexpr QChar zeroWidthSpace(0x200B);
    as<QLabel>().setText(zeroWidthSpace + displayed(caption));
}

TextBox::TextBox(Window& window, const ControlDefinition& definition)
    : Control(window, new QLineEdit, definition) {
    as<QLineEdit>().setReadOnly(definition.locked);
    widget().setAutoFillBackground(true); // when scaled up, the bevel leaves a gap
}

std::string TextBox::Text() const {
    return as<QLineEdit>().text().toStdString();
}

void TextBox::setText(std::string_view text) {
    auto& box = as<QLineEdit>();
    // Text that has not changed is left alone, so setting it again and again does not throw the
    // user's cursor back to the start.
    if (const QString shown = displayedOnOneLine(text); shown != box.text()) {
        box.setText(shown);
        box.setCursorPosition(0); // a long text shows its beginning
    }
}

Image::Image(Window& window, const ControlDefinition& definition, MouseHandler onMouseDown)
    : Control(window,
              new ImageWidget(definition.picture, window.widget().eventFor(std::move(onMouseDown))),
              definition) {}

PictureBox::PictureBox(Window& window, const ControlDefinition& definition)
    : Control(window, new Canvas, definition) {}

void PictureBox::setForeColor(Colour colour) {
    as<Canvas>().textColour = toQt(colour);
}

void PictureBox::setFontSize(float points) {
    as<Canvas>().textSize = pixelsForPoints(points);
}

HDC PictureBox::hDC() const {
    // The handle is the canvas widget itself, so it must not be used once the window has destroyed
    // its widgets.
    return &as<Canvas>();
}

int PictureBox::ScaleWidth() const {
    return widget().contentsRect().width();
}

int PictureBox::ScaleHeight() const {
    return widget().contentsRect().height();
}

void PictureBox::Cls() {
    as<Canvas>().clear();
}

void PictureBox::Refresh() {
    // repaint() draws before it returns; update() would wait for the event loop.
    widget().repaint();
}

Slider::Slider(Window& window, const ControlDefinition& definition, Handler onMouseDown,
               Handler onMouseUp)
    : Control(window,
              new SliderWidget(window.widget().eventFor(std::move(onMouseDown)),
                               window.widget().eventFor(std::move(onMouseUp))),
              definition) {}

std::int32_t Slider::Value() const {
    return as<QSlider>().value();
}

void Slider::setValue(std::int32_t value) {
    // Raises neither MouseDown nor MouseUp.
    as<QSlider>().setValue(value);
}

std::int32_t Slider::Max() const {
    return as<QSlider>().maximum();
}

void Slider::setMax(std::int32_t maximum) {
    // A lower maximum takes the value down with it: at 80 of 100, setMax(50) leaves 50. A negative
    // maximum counts as 0.
    as<QSlider>().setRange(0, maximum);
}

ListBox::ListBox(Window& window, const ControlDefinition& definition, Handler onClick)
    : Control(window, new EntryList, definition) {
    as<ListView>().onPick = window.widget().eventFor(std::move(onClick));
}

int ListBox::ListCount() const {
    return static_cast<int>(as<ListView>().rows().size());
}

std::string ListBox::List(int index) const {
    // Has to come first: the cast below would turn -1 into a huge index, and [] does not check.
    requireEntry(index);
    return as<ListView>().rows()[static_cast<std::size_t>(index)];
}

std::int16_t ListBox::ListIndex() const {
    return static_cast<std::int16_t>(as<ListView>().selected());
}

void ListBox::setListIndex(int index) {
    // Handled ahead of requireEntry(), which would refuse -1. No Click is raised.
    if (index == -1) {
        as<ListView>().select(-1);
        return;
    }
    requireEntry(index);
    as<ListView>().select(index);
    // The entry is selected by now, so the handler can read it through ListIndex(). Click comes
    // even if the same entry was selected before.
    as<ListView>().onPick();
    EventLoop::get().unwindIfEnded();
}

void ListBox::AddItem(std::string text) {
    // One more entry would sit at position 32,768, which ListIndex() would give as -32,768, since
    // 16 bits end at 32,767.
    if (ListCount() == capacity) {
        throw Error("The list is full");
    }
    as<ListView>().append(std::move(text));
}

void ListBox::RemoveItem(int index) {
    requireEntry(index);
    as<ListView>().remove(index);
}

void ListBox::Clear() {
    as<ListView>().assign({});
}

void ListBox::requireEntry(int index) const {
    // An empty list refuses all positions, 0 included.
    if (index < 0 || index >= ListCount()) {
        throw Error("The list has no entry at position " + std::to_string(index));
    }
}

Timer::Timer(Window& window, std::chrono::milliseconds Interval, Handler onTimer) {
    // The Timer object itself stores nothing; the interval and the handler go to the window.
    window.widget().addTimer(Interval, std::move(onTimer));
}

} // namespace kesmo::forms
