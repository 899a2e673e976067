#pragma once

#include <chrono>
#include <cstdint>

namespace kesmo::forms {

/// Where the run time reads the time and spends it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::uint32_t tickCount() = 0;
    /// Delivers the window system's events. If there are none, waits for one up to `limit`.
    virtual void deliverEvents(std::chrono::milliseconds limit) = 0;
};

Clock& systemClock();

} // namespace kesmo::forms
