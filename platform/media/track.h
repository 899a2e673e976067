#pragma once

#include "platform/media/frame_reader.h"

#include <mutex>
#include <stop_token>

namespace kesmo::media {

/// An open file that holds audio, and what a scan has found out about it. Threads share it.
class Track {
public:
    /// Looks at the file's start only. Fails if the file cannot be read or no audio begins there.
    explicit Track(const std::string& path);

    /// Walks the whole file for places to seek to, which can take a while. Gives the length, unless
    /// it is stopped first.
    std::optional<Time> scan(const std::stop_token& stop);

    /// A reader that stands at or before `time`, as near as the scan so far allows. The track must
    /// outlive it.
    FrameReader readerBefore(Time time) const;

private:
    bool beginsWithAudio() const;

    files::RegularFile file_;
    std::int64_t end_;

    mutable std::mutex mutex_; // guards the places
    std::vector<Place> places_{Place{}};
};

} // namespace kesmo::media
