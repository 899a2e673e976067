/*
 * Supplies the time in milliseconds and a bounded wait for Qt's events, through one shared clock
 * object.
 */
#include "platform/forms/clock.h"

#include <QBasicTimer>
#include <QCoreApplication>

namespace kesmo::forms {
namespace {

using std::chrono::milliseconds;

class SystemClock final : public Clock {
public:
    std::uint32_t tickCount() override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // Keeps the low 32 bits, so the count starts again from 0 after about 49.7 days.
        return static_cast<std::uint32_t>(std::chrono::floor<milliseconds>(now).count());
    }

    void deliverEvents(milliseconds limit) override {
        // Qt's wait has no time limit, but any timer ends it.
        QObject sleeper;
        // Declared after `sleeper`, so it stops before its receiver is destroyed.
        QBasicTimer alarm;
        alarm.start(static_cast<int>(limit.count()), Qt::PreciseTimer, &sleeper);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

} // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

} // namespace kesmo::forms
