#pragma once

#include <string>

namespace kesmo::media {

/// The media-player control as a window sees it: one thread, commands in, a status out.
/// With nothing loaded, and when repeated, a command does nothing.
class MediaPlayer {
public:
    /// What position() reads while no file is loaded.
    static constexpr double nothingLoaded = -1.0;

    virtual ~MediaPlayer() = default;

    /// Replaces the loaded file and plays it. A failure leaves the previous file as it was.
    /// A file whose medium is slow to answer is loaded on trust, and plays when it does. Should it
    /// then prove unplayable, it counts as a track of one second that ends at once.
    virtual void open(const std::string& path) = 0;
    /// The loaded file's name, without its folder.
    virtual std::string fileName() const = 0;

    /// Goes on from the position; at the end of the track, from its start.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    /// The place that is being heard, in seconds. At the end it equals length() and stays there.
    virtual double position() const = 0;
    /// Moves exactly there, or to the nearer end of the track.
    virtual void setPosition(double seconds) = 0;
    /// The true length in seconds, or 0 while it is still being found.
    virtual double length() const = 0;

    /// Lets the commands given since the last call reach the ear, as one. The run time calls this
    /// between handlers, so the steps of "play, then seek" or "open, open again" are never heard.
    virtual void commit() = 0;
};

} // namespace kesmo::media
