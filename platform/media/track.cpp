/*
 * Checks that audio begins near the start of a file, then lets one thread scan it for its length
 * while others ask for readers. The scan leaves a place about every 30 seconds in a list under the
 * lock, and readers start from those.
 */
#include "platform/media/track.h"

#include "platform/error.h"
#include "platform/media/tags.h"

#include <algorithm>

namespace kesmo::media {

Track::Track(const std::string& path) : file_(path), end_(endOfAudio(file_)) {
    if (!beginsWithAudio()) {
        throw Error("Cannot play " + path + ": it holds no MPEG audio");
    }
}

bool Track::beginsWithAudio() const {
    // The answer has to come promptly. A tag of any size is one step, so only junk meets the limit.
    constexpr std::size_t mostJunk = std::size_t{4} * 1024 * 1024;
    FrameReader reader(file_, end_);
    for (std::size_t steps = 0; steps < mostJunk / FrameReader::junkStep && !reader.atEnd();
         ++steps) {
        const auto frame = reader.step();
        if (frame && frame->sampleCount > 0) {
            return true;
        }
    }
    return false;
}

std::optional<Time> Track::scan(const std::stop_token& stop) {
    constexpr Time spacing = std::chrono::seconds(30);
    FrameReader reader(file_, end_);
    for (Time next = spacing; !reader.atEnd(); reader.step()) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        if (reader.place().time >= next) {
            // Locked for the insertion alone, so that readerBefore() never waits for the file.
            // Places must go in by rising time, so a track is scanned only once.
            const std::scoped_lock lock(mutex_);
            places_.push_back(reader.place());
            next += spacing;
        }
    }
    return reader.place().time;
}

FrameReader Track::readerBefore(Time time) const {
    const std::scoped_lock lock(mutex_);
    // Finds the first place later than the time and steps back one: with places at 30 and 60
    // seconds, 45 gives the one at 30.
    const auto later = std::ranges::upper_bound(places_, std::max(time, Time{}), {}, &Place::time);
    return {file_, end_, *std::prev(later)};
}

} // namespace kesmo::media
