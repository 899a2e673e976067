/*
 * Loads a form's window at its first use and destroys it on unload, while the form object lives
 * on. Show(), Refresh() and setWindowState() reach the widget through window(), so each of them
 * can trigger the load. The event loop shares the widget with its Window, so a handler that is
 * still running can outlast the unload.
 */
#include "platform/forms/form.h"

#include "platform/error.h"
#include "platform/forms/qt/event_loop.h"
#include "platform/forms/qt/window_widget.h"

namespace kesmo::forms {

Window::Window(Form& form, const WindowDefinition& definition)
    : widget_(std::make_shared<WindowWidget>(form.shared_from_this(), definition)) {
    EventLoop::get().adopt(widget_);
}

Window::~Window() {
    widget_->retire();
}

Window& Form::window() {
    if (!window_) {
        window_ = createWindow();
        window_->widget().arrangeTabOrder();
        // window_ is already set, so a Form_Load() that uses the controls finds this window
        // instead of loading another. It may also unload the form, hence the second test below.
        window_->widget().raiseFromCode([this] { Form_Load(); });
    }
    if (!window_) {
        throw Error("The window was closed while it was loading");
    }
    return *window_;
}

void Form::Show(Modality modality) {
    // Held for the whole call, because the modal loop below still asks this widget whether it is
    // retired after the form has let go of it.
    const std::shared_ptr<WindowWidget> widget = hWnd()->shared_from_this();
    if (widget->isVisible()) {
        return;
    }
    EventLoop& loop = EventLoop::get();
    if (modality == Modality::Modal) {
        widget->makeModalOver(loop.frontWindow(widget.get()).get());
    }
    widget->show();
    activate();
    if (modality == Modality::Modal) {
        loop.runWhile([&] { return !widget->isRetired(); });
        if (const auto below = loop.frontWindow()) {
            below->form().activate();
        }
    }
}

void Form::activate() {
    hWnd()->raiseFromCode([this] { Form_Activate(); });
}

void Form::Unload() {
    // The flag makes an Unload() from within Form_Unload() do nothing, instead of raising the
    // event again.
    if (!window_ || unloading_) {
        return;
    }
    std::int16_t Cancel = 0;
    unloading_ = true;
    hWnd()->raiseFromCode([&] { Form_Unload(Cancel); });
    unloading_ = false;
    if (Cancel == 0) {
        window_.reset();
    }
}

void Form::Refresh() {
    hWnd()->repaint();
}

void Form::setWindowState(WindowState state) {
    hWnd()->setWindowState(state == WindowState::Minimised ? Qt::WindowMinimized
                                                           : Qt::WindowNoState);
}

HWND Form::hWnd() {
    return &window().widget();
}

} // namespace kesmo::forms
