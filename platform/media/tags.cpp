#include "platform/media/tags.h"

#include "platform/media/bytes.h"

#include <array>

namespace kesmo::media {
namespace {

constexpr std::size_t id3v1Size = 128;
constexpr std::size_t id3v2BorderSize = 10; // of the header, and of the optional footer
constexpr std::size_t apeBorderSize = 32;   // of the optional header, and of the footer

// The size of the whole tag whose header ("ID3") or footer ("3DI") this is, or 0.
std::int64_t id3v2Size(Bytes border, std::string_view mark) {
    if (border.size() < id3v2BorderSize || !startsWith(border, mark) || border[3] < 2 ||
        border[3] > 4) {
        return 0;
    }
    std::int64_t size = 0;
    for (const std::uint8_t sevenBits : border.subspan(6, 4)) {
        if (sevenBits > 0x7F) {
            return 0;
        }
        size = size * 128 + sevenBits;
    }
    const bool hasFooter = border[3] == 4 && (border[5] & 0x10U) != 0;
    return size + std::int64_t{id3v2BorderSize} * (hasFooter ? 2 : 1);
}

enum class Border { Header, Footer };

// The size of the whole tag of which this is the given border, or 0.
std::int64_t apeSize(Bytes border, Border expected) {
    if (border.size() < apeBorderSize || !startsWith(border, "APETAGEX")) {
        return 0;
    }
    const bool isHeader = (border[23] & 0x20U) != 0;
    const bool hasHeader = (border[23] & 0x80U) != 0;
    if (isHeader != (expected == Border::Header)) {
        return 0;
    }
    const std::array sizeBytes{border[15], border[14], border[13], border[12]};
    return bigEndian(sizeBytes, 4) + (hasHeader ? std::int64_t{apeBorderSize} : 0);
}

std::int64_t sizeOfTagEndingAt(const files::RegularFile& file, std::int64_t end) {
    std::array<std::uint8_t, id3v1Size> buffer{};
    const std::int64_t start = end - std::ssize(buffer);
    if (start < 0 || file.read(start, buffer).size() < buffer.size()) {
        return 0;
    }
    const Bytes tail = buffer;
    const std::int64_t size = std::max(apeSize(tail.last(apeBorderSize), Border::Footer),
                                       id3v2Size(tail.last(id3v2BorderSize), "3DI"));
    if (size > 0) {
        return size <= end ? size : 0;
    }
    return startsWith(tail, "TAG") ? std::ssize(tail) : 0;
}

} // namespace

std::int64_t sizeOfTagAt(Bytes bytes) {
    return std::max(id3v2Size(bytes, "ID3"), apeSize(bytes, Border::Header));
}

std::int64_t endOfAudio(const files::RegularFile& file) {
    constexpr int mostTags = 8; // a file of nothing but tags must not hold up the open
    std::int64_t end = file.size();
    for (int count = 0; count < mostTags; ++count) {
        const std::int64_t size = sizeOfTagEndingAt(file, end);
        if (size == 0) {
            break;
        }
        end -= size;
    }
    return end;
}

} // namespace kesmo::media
