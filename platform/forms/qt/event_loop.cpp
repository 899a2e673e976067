#include "platform/forms/qt/event_loop.h"

#include "platform/forms/qt/application.h"
#include "platform/forms/qt/window_widget.h"
#include "platform/forms/runtime.h"

#include <algorithm>

namespace kesmo::forms {
namespace {

EventLoop* current = nullptr;

} // namespace

void reportingFailure(const Handler& steps) {
    std::string failure;
    try {
        steps();
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    MsgBox(failure, MsgBoxStyle::Exclamation, "Error");
}

EventLoop::EventLoop(std::string title, Clock& clock)
    : title_(std::move(title)), clock_(clock), application_(startApplication(title_)) {
    current = this;
}

EventLoop::~EventLoop() {
    // A loaded window and its form hold each other, so they have to be parted.
    ended_ = true;
    for (const auto& window : windows_) {
        window->form().window_.reset();
    }
    windows_.clear();
    current = nullptr;
}

EventLoop& EventLoop::get() {
    return *current;
}

void EventLoop::adopt(std::shared_ptr<WindowWidget> window) {
    windows_.push_back(std::move(window));
}

std::shared_ptr<WindowWidget> EventLoop::frontWindow(const WindowWidget* apartFrom) const {
    const auto front = std::find_if(windows_.rbegin(), windows_.rend(), [&](const auto& window) {
        return !window->isRetired() && window.get() != apartFrom;
    });
    return front == windows_.rend() ? nullptr : *front;
}

void EventLoop::runOnce(std::chrono::milliseconds patience) {
    unwindIfEnded();
    // Whatever Qt has on the stack at this point lies beneath a running handler, and a handler
    // holds its window. So a window that nobody else holds is unloaded and out of use.
    std::erase_if(windows_, [](const auto& window) { return window.use_count() == 1; });

    for (const auto& window : windows_) {
        patience = std::min(patience, window->prepareToWait());
    }
    clock_.deliverEvents(patience);
    for (const auto& window : std::vector(windows_)) { // a copy: ticks may load windows
        window->tickTimers();
    }
    unwindIfEnded();
}

void EventLoop::runWhile(const std::function<bool()>& condition) {
    while (condition()) {
        runOnce(std::chrono::seconds(1));
    }
}

void EventLoop::end() {
    ended_ = true;
    throw ProgramEnd{};
}

void EventLoop::unwindIfEnded() const {
    if (ended_) {
        throw ProgramEnd{};
    }
}

} // namespace kesmo::forms
