#pragma once

#include "platform/media/units.h"

#include <optional>

namespace kesmo::media {

/// What all frames of one MPEG audio stream have in common.
struct StreamFormat {
    int layer = 0; ///< 3, or 2 as in some old files
    int rate = 0;  ///< also tells the version: MPEG 1 from 32 kHz up, else 2 or 2.5
    /// In a "free format" stream, whose headers name no bit rate: a frame's size without padding.
    std::size_t freeSize = 0;

    bool isMpeg1() const { return rate >= 32'000; }
    int samplesPerFrame() const;
    bool operator==(const StreamFormat&) const = default;
};

struct FrameHeader {
    static constexpr std::size_t ownSize = 4;
    static constexpr std::size_t largestFrame = 3456;
    static constexpr int mostSamples = 1152;

    StreamFormat format;
    std::size_t frameSize = 0; ///< the header included
};

/// How many bytes streamAt() may need to see.
constexpr std::size_t streamEvidenceSize = 4 * FrameHeader::largestFrame;

/// The header with which `bytes` begin, if it continues a stream of the given format. One stray
/// byte before it is taken off `bytes`: some encoders pad their frames without saying so.
std::optional<FrameHeader> nextHeader(Bytes& bytes, const StreamFormat& format);

/// The header with which `bytes` begin, if the frames after it bear it out. One in a few thousand
/// places of any junk looks like a header, so a single one proves nothing.
std::optional<FrameHeader> streamAt(Bytes bytes);

/// The samples that an encoder added around the music, counted from the stream's first.
struct Padding {
    std::int64_t musicBegin = 0;
    std::int64_t musicEnd = 0;  ///< like streamEnd, 0 if not known
    std::int64_t streamEnd = 0; ///< only a claim: the frames may go on beyond it
};

/// If `frame` is the index header ("Xing", "Info") that stands before a stream's audio: the
/// padding that it announces.
std::optional<Padding> indexHeaderIn(Bytes frame, const StreamFormat& format);

} // namespace kesmo::media
