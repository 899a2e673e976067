/*
 * Runs a forms program from its start-up window to its end, and offers handlers the functions they
 * call without naming a window. Those functions reach the event loop through EventLoop::get(), so
 * they need a living Runtime.
 */
#include "platform/forms/runtime.h"

#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/text.h"
#include "platform/forms/qt/window_widget.h"

#include <QMessageBox>

namespace kesmo::forms {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(std::string title, Clock& clock)
    : loop_(std::make_unique<EventLoop>(std::move(title), clock)) {
    current = this;
}

Runtime::~Runtime() {
    current = nullptr;
}

void Runtime::run(Form& startUp) {
    try {
        reportingFailure([&] { startUp.Show(); });
        loop_->runWhile([this] { return loop_->frontWindow() != nullptr; });
    } catch (const ProgramEnd&) {
    }
}

Runtime::Global& Runtime::global(std::type_index formClass) {
    // A window class that was never declared makes at() throw.
    return current->globals_.at(formClass);
}

void DoEvents(std::chrono::milliseconds patience) {
    EventLoop::get().runOnce(patience);
}

void End() {
    EventLoop::get().end();
}

void MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title) {
    EventLoop& loop = EventLoop::get();
    // The box below is a child of this window, so the window must outlive it.
    const std::shared_ptr<WindowWidget> owner = loop.frontWindow();
    QMessageBox box(style == MsgBoxStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    displayed(title.empty() ? loop.title() : title), {}, QMessageBox::Ok,
                    owner.get());
    box.setPalette(QApplication::palette());
    // Left to guess, Qt would show a text that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayed(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // Waiting in our own loop instead of exec() keeps the wait under the program's clock.
    loop.runWhile([&] { return box.isVisible(); });
}

std::uint32_t GetTickCount() {
    return EventLoop::get().clock().tickCount();
}

} // namespace kesmo::forms
