#pragma once

#include "platform/forms/clock.h"
#include "platform/forms/controls.h"

#include <deque>
#include <vector>

// A test's clock, hands and eyes. The windows are real, but on no display.
namespace kesmo::forms::testing {

/// A clock that never sleeps: while the program waits, it runs the test's next step, and with no
/// step left it lets the time of the wait pass. After a minute of that, it fails the test and ends
/// the program.
class Desk final : public Clock {
public:
    Desk();

    std::uint32_t now = 1'000'000;
    int waits = 0;

    /// Queues a step for the next time that the program waits, in whichever loop.
    void then(Handler step) { steps_.push_back(std::move(step)); }
    /// Lets time pass, and the timers tick once if they are due.
    void pass(std::chrono::milliseconds time);

    std::uint32_t tickCount() override { return now; }
    void deliverEvents(std::chrono::milliseconds limit) override;

private:
    std::deque<Handler> steps_;
    std::chrono::milliseconds idle_{};
};

void click(const Control& control);
void doubleClick(const Control& control);
/// `along` runs from 0 at the left edge to 1 at the right.
void press(const Control& control, double along, std::int16_t Button = LeftButton);
void dragTo(const Control& control, double along);
void release(const Control& control, double along, std::int16_t Button = LeftButton);
/// A row beyond the last is the list's empty space.
void clickRow(const Control& list, int row);
void doubleClickRow(const Control& list, int row);
/// Gives the control the focus and presses a key, named like "Down", "Ctrl+Space" or "a".
void type(const Control& control, std::string_view key);
void closeByWindowSystem(Form& form);

bool hasFocus(const Control& control);
/// The rows of a list that are in sight, as they are shown.
std::vector<std::string> rowsInSight(const Control& list);
/// The first and the last pixel row that is near this colour; -1 twice if there is none.
std::pair<int, int> rowsWithColour(const Control& control, Colour colour);
/// Whether `action` causes any painting in the control.
bool repaints(const Control& control, const Handler& action);

/// Closes the one open message box, and gives it as "title: text", after "(!) " if it has an icon.
/// If there is not exactly one, says how many.
std::string dismissMessage();
/// How many windows exist, hidden ones included.
int windowCount();

} // namespace kesmo::forms::testing
