/*
 * Builds a window from its definition, places its controls and leads Qt's events and the timers'
 * ticks to the handlers. What comes from Qt goes through raiseFromQt, which lets no exception out
 * into Qt. A handler that sets off another goes through raiseFromCode, which also stops the outer
 * one if the program has ended. Around each wait, prepareToWait says how long it may last and
 * tickTimers runs what is due.
 */
#include "platform/forms/qt/window_widget.h"

#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/look.h"
#include "platform/forms/qt/pictures.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_manager.h"
#include "platform/forms/runtime.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace kesmo::forms {
namespace {

using std::chrono::milliseconds;

// No timer ticks faster than this: the eye could not tell, and each tick wakes the processor.
constexpr milliseconds timerResolution(40);
// A tick that is due waits this long for something else to wake the loop, and shares that wake-up.
constexpr milliseconds timerSlack(5);

void setColours(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                std::optional<Colour> colour) {
    // Without a colour the widget keeps the palette it has.
    if (colour) {
        QPalette palette = widget.palette();
        for (const QPalette::ColorRole role : roles) {
            palette.setColor(role, toQt(*colour));
        }
        widget.setPalette(palette);
    }
}

} // namespace

WindowWidget::WindowWidget(std::shared_ptr<Form> form, const WindowDefinition& definition)
    : form_(std::move(form)) {
    setWindowTitle(displayed(definition.caption));
    setWindowIcon(load(definition.icon));
    setFixedSize(definition.width.pixels(), definition.height.pixels());
    setColours(*this, {QPalette::Window}, definition.backColor);
    if (definition.border == Border::None) {
        // The hint draws no button; without it, window managers refuse to minimise.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        // Centred by hand: on a desktop of 1920 by 1080, a window of 400 by 300 goes 760 right and
        // 390 down from the corner.
        const QRect desktop = screen()->geometry();
        move(desktop.topLeft() +
             QPoint(desktop.width() - width(), desktop.height() - height()) / 2);
    } else {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // The frame is asked for on the native window, which does not exist before create().
        create();
        askForFixedFrame(*windowHandle());
    }
}

void WindowWidget::makeModalOver(const WindowWidget* owner) {
    setWindowModality(Qt::ApplicationModal);
    create();
    windowHandle()->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

void WindowWidget::place(QWidget& control, const ControlDefinition& definition) {
    const Box& box = definition.box;
    // Setting the parent hides a widget, so the visibility has to be set after this.
    control.setParent(this);
    control.setGeometry(box.left.pixels(), box.top.pixels(), box.width.pixels(),
                        box.height.pixels());
    control.lower();
    control.setVisible(definition.visible);
    setColours(control, {QPalette::WindowText, QPalette::Text}, definition.foreColor);
    setColours(control, {QPalette::Base}, definition.backColor);
    if (definition.bold) {
        QFont font = control.font();
        font.setBold(true);
        control.setFont(font);
    }
    if (const auto& pointer = definition.pointer) {
        control.setCursor(QCursor(load(pointer->picture), pointer->hotSpotX, pointer->hotSpotY));
    }
    if (!definition.toolTip.empty()) {
        control.setToolTip(asToolTip(displayed(definition.toolTip)));
    }
    if (definition.tab && control.focusPolicy() != Qt::NoFocus) {
        // The map sorts by index, whatever the order of placing. A later control with the same
        // index takes the earlier one's entry.
        tabOrder_[*definition.tab] = &control;
    }
}

// Chains the controls by rising index and gives the first one the focus. It sees only what has
// been placed so far, so it belongs after the last place().
void WindowWidget::arrangeTabOrder() {
    QWidget* previous = nullptr;
    for (const auto& [index, control] : tabOrder_) {
        if (previous == nullptr) {
            control->setFocus();
        } else {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

void WindowWidget::addTimer(milliseconds interval, Handler onTimer) {
    // The period counts from now, so the first tick is one full period away. An interval of 10 ms
    // becomes 40.
    timers_.push_back({std::max(interval, timerResolution), std::move(onTimer), GetTickCount()});
}

void WindowWidget::beforeEachWait(Handler action) {
    beforeWait_.push_back(std::move(action));
}

void WindowWidget::raiseFromQt(const Handler& handler) noexcept {
    if (retired_ || EventLoop::get().hasEnded()) {
        return;
    }
    try {
        // A handler may unload its own window. This reference keeps the widget, and the handler in
        // it, alive until the handler returns.
        const auto inUse = shared_from_this();
        reportingFailure(handler);
    } catch (...) {
        // The program has ended, which the loop knows; or not even a box could be shown.
    }
}

void WindowWidget::raiseFromCode(const Handler& handler) {
    // No exception gets out of raiseFromQt, not even the one that ends the program, so the loop is
    // asked afterwards whether to go on unwinding.
    raiseFromQt(handler);
    EventLoop::get().unwindIfEnded();
}

milliseconds WindowWidget::prepareToWait() {
    milliseconds limit = milliseconds::max();
    if (!retired_) {
        for (const Handler& action : beforeWait_) {
            action();
        }
        for (const Timer& timer : timers_) {
            // A timer whose handler is still running cannot tick again yet. If it counted here
            // once overdue, a loop inside that handler would never really wait.
            if (!timer.ticking) {
                // With 25 ms to go the limit becomes 30; at 10 ms overdue the sum is -5 and is
                // raised to 0. A timer can only lower the limit.
                limit = std::clamp(timer.untilDue() + timerSlack, milliseconds(0), limit);
            }
        }
    }
    return limit;
}

void WindowWidget::tickTimers() {
    // Handlers may add timers meanwhile: in a list, that leaves this loop and its reference valid.
    for (Timer& timer : timers_) {
        if (!timer.ticking && timer.untilDue() <= milliseconds(0)) {
            // The handler may run the loop again, through MsgBox for one. The mark keeps the timer
            // from ticking inside itself.
            timer.ticking = true;
            raiseFromCode([&] { timer.tick(); });
            timer.ticking = false;
        }
    }
}

milliseconds WindowWidget::Timer::untilDue() const {
    // The unsigned difference survives the wrap of the tick count: from 2^32 - 10 to 20 is 30 ms,
    // which leaves 10 of a period of 40.
    return period - milliseconds(GetTickCount() - lastTick);
}

// Only the first of a run of failures is passed on, or the user could never get past the box.
void WindowWidget::Timer::tick() {
    // Taken before the handler runs, so its running time counts towards the next period.
    lastTick = GetTickCount();
    try {
        onTimer();
        failing = false;
    } catch (const std::exception&) {
        // The first failure finds false and is passed on; later ones find true and are dropped,
        // until a tick succeeds.
        if (!std::exchange(failing, true)) {
            throw;
        }
    }
}

void WindowWidget::retire() {
    retired_ = true;
    hide();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // whether the window goes is up to the unload
    raiseFromQt([this] { form_->Unload(); });
}

} // namespace kesmo::forms
