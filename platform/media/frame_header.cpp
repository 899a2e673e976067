#include "platform/media/frame_header.h"

#include "platform/media/bytes.h"

#include <array>

namespace kesmo::media {
namespace {

using BitRates = std::array<int, 15>; // kbit/s; the first stands for free format

const BitRates& bitRatesOf(const StreamFormat& format) {
    static constexpr std::array<BitRates, 3> tables{{
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},      // MPEG 2 and 2.5
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384}, // MPEG 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},  // MPEG 1, layer III
    }};
    return tables.at(format.isMpeg1() ? static_cast<std::size_t>(format.layer - 1) : 0);
}

// Reads one header. A free-format frame is taken to have `freeSize` bytes and its padding.
std::optional<FrameHeader> parse(Bytes bytes, std::size_t freeSize) {
    const std::uint32_t word = bigEndian(bytes, FrameHeader::ownSize);
    const auto bits = [word](unsigned lowest, unsigned count) {
        return word >> lowest & ((1U << count) - 1);
    };
    const unsigned version = bits(19, 2);
    const int layer = 4 - static_cast<int>(bits(17, 2));
    const unsigned bitRateCode = bits(12, 4);
    const unsigned rateCode = bits(10, 2);
    // No music comes in layer I, but every table of small negative numbers looks like it.
    if (bits(21, 11) != 0x7FF || version == 1 || (layer != 2 && layer != 3) || bitRateCode == 15 ||
        rateCode == 3) {
        return std::nullopt;
    }

    constexpr std::array mpeg1Rates{44'100, 48'000, 32'000};
    constexpr std::array rateDivisors{4, 0, 2, 1};
    const StreamFormat format{.layer = layer,
                              .rate = mpeg1Rates.at(rateCode) / rateDivisors.at(version),
                              .freeSize = bitRateCode == 0 ? freeSize : 0};
    const int bytesPerSecond = bitRatesOf(format).at(bitRateCode) * 125;
    const auto size =
        static_cast<std::size_t>(bytesPerSecond * format.samplesPerFrame() / format.rate);
    return FrameHeader{format, size + format.freeSize + bits(9, 1)};
}

// Only the distance to the next header tells how large a free-format frame is.
std::optional<FrameHeader> measureFreeFormat(Bytes bytes, const FrameHeader& unmeasured) {
    constexpr std::size_t smallestFrame = 24;
    const std::size_t padding = unmeasured.frameSize;
    const std::size_t limit = std::min(FrameHeader::largestFrame, bytes.size() - 1);
    for (std::size_t size = smallestFrame; size < limit; ++size) {
        if (bytes[size + 1] == bytes[1] && bytes[size] == bytes[0]) {
            const auto next = parse(bytes.subspan(size), 0);
            if (next && next->frameSize <= 1 && next->format == unmeasured.format) {
                return parse(bytes, size - padding);
            }
        }
    }
    return std::nullopt;
}

} // namespace

int StreamFormat::samplesPerFrame() const {
    return layer == 3 && !isMpeg1() ? 576 : FrameHeader::mostSamples;
}

std::optional<FrameHeader> nextHeader(Bytes& bytes, const StreamFormat& format) {
    for (const Bytes candidate : {bytes, after(bytes, 1)}) {
        const auto header = parse(candidate, format.freeSize);
        if (header && header->format == format && header->frameSize > FrameHeader::ownSize) {
            bytes = candidate;
            return header;
        }
    }
    return std::nullopt;
}

std::optional<FrameHeader> streamAt(Bytes bytes) {
    auto first = parse(bytes, 0);
    const bool isFree = first && first->frameSize < FrameHeader::ownSize;
    if (isFree) {
        first = measureFreeFormat(bytes, *first);
    }
    // Any data that repeats itself can pass for a few frames in free format, so that takes more.
    const int needed = isFree ? 32 : 5;
    const int neededAtTheEnd = isFree ? 4 : 2;
    int count = 0;
    bytes = bytes.first(std::min(bytes.size(), streamEvidenceSize));
    for (auto header = first; header; header = nextHeader(bytes, first->format)) {
        bytes = after(bytes, header->frameSize);
        if (++count >= (bytes.size() <= FrameHeader::ownSize ? neededAtTheEnd : needed)) {
            return first;
        }
    }
    return std::nullopt;
}

std::optional<Padding> indexHeaderIn(Bytes frame, const StreamFormat& format) {
    const bool isMono = frame[3] >> 6U == 3;
    const std::size_t stereoSideInfo = format.isMpeg1() ? 32 : 17;
    const std::size_t monoSideInfo = format.isMpeg1() ? 17 : 9;
    Bytes rest = after(frame, FrameHeader::ownSize + (isMono ? monoSideInfo : stereoSideInfo));
    if (format.layer != 3 || !(startsWith(rest, "Xing") || startsWith(rest, "Info"))) {
        return std::nullopt;
    }

    // Each flag announces one field: frame count, byte count, table of contents, quality.
    constexpr std::array<std::size_t, 4> fieldSizes{4, 4, 100, 4};
    const std::uint32_t flags = bigEndian(after(rest, 4), 4);
    rest = after(rest, 8);
    const std::int64_t frames = (flags & 1U) != 0 ? bigEndian(rest, 4) : 0;
    for (std::size_t field = 0; field < fieldSizes.size(); ++field) {
        rest = after(rest, (flags >> field & 1U) != 0 ? fieldSizes.at(field) : 0);
    }

    // The encoder's name follows, if it has more to say, and further on two 12-bit sample counts.
    if (bigEndian(rest, 1) == 0) {
        return Padding{};
    }
    constexpr std::int64_t decoderDelay = 529;
    const std::uint32_t added = bigEndian(after(rest, 21), 3);
    Padding padding{.musicBegin = (added >> 12U) + decoderDelay};
    if (frames > 0) {
        padding.streamEnd = frames * format.samplesPerFrame();
        padding.musicEnd = padding.streamEnd - (added & 0xFFFU) + decoderDelay;
    }
    return padding;
}

} // namespace kesmo::media
