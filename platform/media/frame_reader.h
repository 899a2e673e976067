#pragma once

#include "platform/files/regular_file.h"
#include "platform/media/frame_header.h"

#include <vector>

namespace kesmo::media {

/// One whole frame of audio.
struct Frame {
    Bytes bytes; ///< valid until the reader moves on
    StreamFormat format;
    bool continues = false; ///< it directly follows the frame before, whose data it may lean on
    int firstSample = 0;    ///< of its samples, those from here on are music ...
    int sampleCount = 0;    ///< ... and this many of them
    Time start{};           ///< when the first of those is heard
};

/// A point between two frames, with all that it takes to go on reading from there.
struct Place {
    std::int64_t offset = 0;
    Time time{};
    std::optional<StreamFormat> format; ///< of the frame that ends here, if one does
    Padding padding;
    std::int64_t samplesIntoStream = 0;
};

/// Walks through a file's frames, past tags and junk, without decoding them.
///
/// The decoder could find frames by itself, but after junk it trusts the first thing that looks
/// like a header, which is heard as noise, and it counts samples, which says nothing about time
/// once the rate changes. Scanning, seeking and playing all use this one walk, so they agree.
class FrameReader {
public:
    /// The most junk that one step passes over.
    static constexpr std::size_t junkStep = 4096;

    /// Reads `file`, which must outlive the reader, from `place` up to the offset `end`.
    FrameReader(const files::RegularFile& file, std::int64_t end, const Place& place = {});

    /// Takes one short step, and gives the frame of audio that it passed, if it was one.
    std::optional<Frame> step();

    /// Whether the end is reached. A failing medium ends the file where it fails.
    bool atEnd() const { return place_.offset >= end_; }
    const Place& place() const { return place_; }

private:
    Bytes lookAhead();
    void passJunk(std::int64_t size);
    std::optional<Frame> pass(Bytes ahead, const FrameHeader& header);

    const files::RegularFile& file_;
    std::int64_t end_;
    Place place_;
    std::vector<std::uint8_t> buffer_;
    std::int64_t bufferStart_ = 0; ///< the offsets in the file between which buffer_ holds it
    std::int64_t bufferEnd_ = 0;
};

} // namespace kesmo::media
