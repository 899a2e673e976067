#pragma once

#include "platform/forms/clock.h"
#include "platform/forms/definition.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace kesmo::forms {

class WindowWidget;

/// Unwinds the handlers after End(). No trap catches it. It stops short of Qt's frames and is
/// thrown anew on their other side.
struct ProgramEnd {};

/// Runs `steps`. A failure that no trap has caught is shown in a message box.
void reportingFailure(const Handler& steps);

/// The only loop that ever runs: Qt's own exec() is not used, here or for dialogs.
class EventLoop {
public:
    EventLoop(std::string title, Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    static EventLoop& get();

    const std::string& title() const { return title_; }
    Clock& clock() const { return clock_; }

    /// Keeps the widget until it is retired and nothing on the stack can still be using it.
    void adopt(std::shared_ptr<WindowWidget> window);
    /// The window that was loaded last of those that still are, or null.
    std::shared_ptr<WindowWidget> frontWindow(const WindowWidget* apartFrom = nullptr) const;

    void runOnce(std::chrono::milliseconds patience);
    void runWhile(const std::function<bool()>& condition);

    [[noreturn]] void end();
    bool hasEnded() const { return ended_; }
    void unwindIfEnded() const;

private:
    std::string title_;
    Clock& clock_;
    std::unique_ptr<QApplication> application_;
    std::vector<std::shared_ptr<WindowWidget>> windows_;
    bool ended_ = false;
};

} // namespace kesmo::forms
