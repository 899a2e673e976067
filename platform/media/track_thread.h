#pragma once

#include "platform/media/background_thread.h"
#include "platform/media/playback.h"
#include "platform/media/turnstile.h"

namespace kesmo::media {

/// The thread that does everything to one file: it opens it, has it scanned, decodes it and closes
/// it. Any of that may hang on a medium that stalls, so nobody else touches a file, and nobody
/// waits for this thread to end.
class TrackThread {
public:
    TrackThread(const std::string& path, std::shared_ptr<Turnstile> turnstile);

    /// Fails if the file proves, within that time, to be unreadable or to hold no audio.
    void awaitOpening(std::chrono::milliseconds patience) const;
    bool isOpening() const;

    /// Known once the scan is through.
    std::optional<Time> length() const;

    /// It is taken up once the file is open, and the one before is decoded or abandoned.
    void give(std::shared_ptr<Playback> playback);

private:
    struct Shared;
    static void run(const std::string& path, Turnstile& turnstile, Shared& shared,
                    const std::stop_token& stop);

    std::shared_ptr<Shared> shared_;
    BackgroundThread thread_;
};

} // namespace kesmo::media
