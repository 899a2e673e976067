#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <stop_token>
#include <string>

namespace kesmo::media {

/// Nothing can call back a thread that waits for a dead medium, so only a few at a time are let at
/// one file, one folder or one mount. Files elsewhere are not held up by them.
class Turnstile {
    struct Whereabouts {
        std::string file;
        std::string folder;
        std::string mount;
    };

public:
    /// The right to use a file, for as long as this object lives.
    class Turn {
    public:
        /// Waits for it. Fails if the thread is told to stop first.
        Turn(Turnstile& turnstile, const std::string& file, const std::stop_token& stop);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        Turnstile& turnstile_;
        std::list<Whereabouts>::iterator entry_;
    };

private:
    bool admits(const Whereabouts& wanted) const;

    std::mutex mutex_;
    std::condition_variable_any turnEnded_;
    std::list<Whereabouts> inUse_; ///< one entry for each turn
};

} // namespace kesmo::media
