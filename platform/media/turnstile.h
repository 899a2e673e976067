#pragma once

#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>
#include <stop_token>

namespace kesmo::media {

/// Nothing can call back a thread that waits for a dead medium, so only a few at a time are let at
/// one file, or at one folder. Files elsewhere are not held up by them.
class Turnstile {
public:
    static constexpr int mostAtOneFile = 4;
    static constexpr int mostAtOneFolder = 16;

    /// The right to use a file, for as long as this object lives.
    class Turn {
    public:
        /// Waits for it. Fails if the thread is told to stop first.
        Turn(Turnstile& turnstile, const std::filesystem::path& file, const std::stop_token& stop);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        Turnstile& turnstile_;
        std::list<std::filesystem::path>::iterator entry_;
    };

private:
    bool admits(const std::filesystem::path& file) const;

    std::mutex mutex_;
    std::condition_variable_any turnEnded_;
    std::list<std::filesystem::path> inUse_; ///< one entry for each turn
};

} // namespace kesmo::media
