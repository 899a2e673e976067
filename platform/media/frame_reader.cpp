#include "platform/media/frame_reader.h"

#include "platform/media/bytes.h"
#include "platform/media/tags.h"

#include <utility>

namespace kesmo::media {
namespace {

constexpr std::size_t bufferSize = std::size_t{128} * 1024;
constexpr std::int64_t lookAheadSize = FrameReader::junkStep + streamEvidenceSize;

// The first place after the start of `bytes` where a tag or a stream begins; at most `limit`.
std::int64_t nextBeginning(Bytes bytes, std::size_t limit) {
    const auto last = std::ssize(bytes.first(std::min(limit, bytes.size())));
    for (std::int64_t offset = 1; offset < last; ++offset) {
        const Bytes rest = bytes.subspan(static_cast<std::size_t>(offset));
        const std::uint8_t first = rest.front();
        if ((first == 0xFF && streamAt(rest)) ||
            ((first == 'I' || first == 'A') && sizeOfTagAt(rest) > 0)) {
            return offset;
        }
    }
    return last;
}

// Whether the file ends, or something else begins, inside the frame with which `bytes` begin.
bool isCutShort(Bytes bytes, const FrameHeader& header) {
    if (header.frameSize >= bytes.size()) {
        return header.frameSize > bytes.size();
    }
    Bytes rest = bytes.subspan(header.frameSize);
    return !nextHeader(rest, header.format) &&
           std::cmp_less(nextBeginning(bytes, header.frameSize), header.frameSize);
}

// Whether the stream whose frames `bytes` begin with goes on for more than that many samples.
bool outlasts(Bytes bytes, const StreamFormat& format, std::int64_t samples) {
    while (const auto header = nextHeader(bytes, format)) {
        if (indexHeaderIn(bytes, format)) {
            return false;
        }
        samples -= format.samplesPerFrame();
        if (samples < 0) {
            return true;
        }
        bytes = after(bytes, header->frameSize);
    }
    return false;
}

} // namespace

FrameReader::FrameReader(const files::RegularFile& file, std::int64_t end, const Place& place)
    : file_(file), end_(end), place_(place), buffer_(bufferSize) {}

std::optional<Frame> FrameReader::step() {
    Bytes bytes = lookAhead();
    std::optional<FrameHeader> header;
    if (place_.format) {
        const std::int64_t inSight = std::ssize(bytes);
        header = nextHeader(bytes, *place_.format);
        place_.offset += inSight - std::ssize(bytes);
    }
    if (!header) {
        header = streamAt(bytes);
    }
    if (header && !isCutShort(bytes, *header)) {
        return pass(bytes, *header);
    }
    const std::int64_t tagSize = sizeOfTagAt(bytes);
    passJunk(tagSize > 0 ? tagSize : nextBeginning(bytes, junkStep));
    return std::nullopt;
}

// The bytes from the place on: at least lookAheadSize of them, unless the end comes first.
Bytes FrameReader::lookAhead() {
    if (atEnd()) {
        return {};
    }
    if (bufferEnd_ < std::min(place_.offset + lookAheadSize, end_)) {
        const auto wanted = std::min(bufferSize, static_cast<std::size_t>(end_ - place_.offset));
        const Bytes read = file_.read(place_.offset, std::span(buffer_).first(wanted));
        bufferStart_ = place_.offset;
        bufferEnd_ = bufferStart_ + std::ssize(read);
        if (read.size() < wanted) {
            end_ = bufferEnd_;
        }
    }
    return Bytes(buffer_).subspan(static_cast<std::size_t>(place_.offset - bufferStart_),
                                  static_cast<std::size_t>(bufferEnd_ - place_.offset));
}

void FrameReader::passJunk(std::int64_t size) {
    place_.offset += size;
    place_.format.reset();
}

std::optional<Frame> FrameReader::pass(Bytes ahead, const FrameHeader& header) {
    const Bytes bytes = ahead.first(header.frameSize);
    const StreamFormat& format = header.format;
    const bool continues = place_.format == format && place_.samplesIntoStream > 0;
    const auto announced = indexHeaderIn(bytes, format);
    if (announced || place_.format != format) {
        // Also after junk: frames may be lost there, and an announced end would then cut music.
        place_.padding = announced.value_or(Padding{});
        place_.samplesIntoStream = 0;
    }
    place_.offset += std::ssize(bytes);
    place_.format = format;
    if (announced) {
        return std::nullopt;
    }

    const int samples = format.samplesPerFrame();
    const auto inThisFrame = [&](std::int64_t sample) {
        return static_cast<int>(
            std::clamp<std::int64_t>(sample - place_.samplesIntoStream, 0, samples));
    };
    const Padding& padding = place_.padding;
    const int begin = inThisFrame(padding.musicBegin);
    int end = inThisFrame(padding.musicEnd);
    // Padding is cut off only where the stream really ends as it was announced to.
    const std::int64_t announcedRest = padding.streamEnd - place_.samplesIntoStream;
    if (end < samples && (announcedRest <= 0 || outlasts(ahead, format, announcedRest))) {
        end = samples;
    }
    const Frame frame{bytes, format, continues, begin, std::max(end - begin, 0), place_.time};
    place_.samplesIntoStream += samples;
    place_.time += frame.sampleCount * samplePeriod(format.rate);
    return frame;
}

} // namespace kesmo::media
