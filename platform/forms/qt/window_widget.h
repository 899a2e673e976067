#pragma once

#include "platform/forms/form.h"

#include <QWidget>

#include <chrono>
#include <list>
#include <map>

namespace kesmo::forms {

/// A loaded window as Qt sees it, and the one door through which events reach its handlers.
///
/// An unload usually comes from inside one of the window's own buttons, so it only retires this
/// widget. The event loop deletes it later, and with it the controls' widgets and handlers.
class WindowWidget final : public QWidget, public std::enable_shared_from_this<WindowWidget> {
public:
    WindowWidget(std::shared_ptr<Form> form, const WindowDefinition& definition);

    Form& form() const { return *form_; }

    /// Tells the window system whose dialog this is. Otherwise it could get buried or be minimised
    /// alone, and leave behind an owner that takes no input.
    void makeModalOver(const WindowWidget* owner);

    /// Gives a child widget its place and look, beneath those that were placed before.
    void place(QWidget& control, const ControlDefinition& definition);
    void arrangeTabOrder();
    void addTimer(std::chrono::milliseconds interval, Handler onTimer);
    /// `action` runs whenever the handlers have had their turn and the loop is about to wait.
    void beforeEachWait(Handler action);

    /// What a child widget calls to raise the event that `handler` handles. It never throws.
    template <class... Arguments>
    std::function<void(Arguments...)> eventFor(std::function<void(Arguments...)> handler) {
        return [this, handler = std::move(handler)](Arguments... arguments) {
            raiseFromQt([&] { handler(arguments...); });
        };
    }
    /// Runs a handler inside another one, which does not go on if the program has ended.
    void raiseFromCode(const Handler& handler);

    /// Gives how long the loop may wait for this window's sake.
    std::chrono::milliseconds prepareToWait();
    void tickTimers();

    /// Takes the window off the screen for good. It raises no more events.
    void retire();
    bool isRetired() const { return retired_; }

private:
    struct Timer {
        std::chrono::milliseconds period;
        Handler onTimer;
        std::uint32_t lastTick;
        bool ticking = false;
        bool failing = false;

        std::chrono::milliseconds untilDue() const;
        void tick();
    };

    void raiseFromQt(const Handler& handler) noexcept;
    void closeEvent(QCloseEvent* event) override;

    std::shared_ptr<Form> form_;
    std::map<int, QWidget*> tabOrder_;
    std::list<Timer> timers_;
    std::vector<Handler> beforeWait_;
    bool retired_ = false;
};

} // namespace kesmo::forms
