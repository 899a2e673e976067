/*
 * Makes the input for the media tests: tones that the external program lame encodes, random bytes,
 * and ID3 and APE tags. All of them are plain byte strings, so a test can join them and write them
 * to a file. The way back is decode, which runs a file through Track and Decoder, and distance,
 * which compares two results.
 */
#include "tests/music.h"

#include "platform/media/decoder.h"
#include "tests/scratch_folder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace kesmo::media {
namespace {

// Lowest byte first: 2000 in 4 bytes gives D0 07 00 00. Bits beyond `size` bytes are dropped.
std::string littleEndian(std::size_t number, int size) {
    std::string bytes;
    for (; size > 0; --size, number >>= 8U) {
        bytes += static_cast<char>(number & 0xFFU);
    }
    return bytes;
}

} // namespace

Samples samplesOf(const Tone& tone) {
    Samples samples;
    for (int index = 0; index < std::lround(tone.seconds * tone.rate); ++index) {
        const double time = static_cast<double>(index) / tone.rate;
        // Rises from 0 to 1 in the first twentieth of a second and falls back in the last.
        const double fade = std::min({1.0, 20 * time, 20 * (tone.seconds - time)});
        // The frequency is the slope of the phase, 300 + 10 * time: 300 Hz at the start, 350 Hz
        // after 5 seconds. A piece from the wrong place therefore does not match.
        const double phase = 2 * std::numbers::pi * (300 + 5 * time) * time;
        const auto left = static_cast<float>(0.4 * fade * std::sin(phase));
        const auto right = static_cast<float>(0.4 * fade * std::sin(1.5 * phase));
        samples.push_back({left, tone.mono ? left : right});
    }
    return samples;
}

std::string mp3(const Tone& tone) {
    std::string raw;
    for (const Sample sample : samplesOf(tone)) {
        for (const float value : {sample.left, sample.right}) {
            // At most 0.4 * 32'767, about 13'107, so it fits 16 bits. The cast turns negative
            // values into two's complement.
            raw += littleEndian(static_cast<std::uint16_t>(std::lround(value * 32'767)), 2);
        }
    }
    const ScratchFolder folder;
    const std::string kHz = std::to_string(tone.rate / 1000.0);
    // The raw data is always stereo; -a makes lame mix it down. Naming the same rate for input and
    // output keeps lame from choosing another.
    const std::string command = "lame --quiet -r -s " + kHz + " --resample " + kHz +
                                (tone.mono ? " -a " : " ") + tone.options + " '" +
                                folder.write("raw", raw) + "' '" + folder / "mp3" + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return (std::ostringstream() << std::ifstream(folder / "mp3", std::ios::binary).rdbuf()).str();
}

std::string junk(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

std::string id3Tag(const std::string& content, bool withFooter) {
    // Version 4, revision 0, and the flag for a footer.
    std::string border{4, 0, withFooter ? '\x10' : '\0'};
    // Seven bits go into each byte, the highest first: 200 becomes 00 00 01 48. The size covers
    // the content without header or footer.
    for (const unsigned shift : {21U, 14U, 7U, 0U}) {
        border += static_cast<char>(content.size() >> shift & 0x7FU);
    }
    return "ID3" + border + content + (withFooter ? "3DI" + border : "");
}

std::string apeTag(const std::string& content, bool withHeader) {
    const std::string item =
        littleEndian(content.size(), 4) + littleEndian(2, 4) + "Cover Art (Front)" + '\0' + content;
    const auto border = [&](std::size_t flags) {
        // The size counts the item and the 32 bytes of the footer, but not the header.
        return "APETAGEX" + littleEndian(2000, 4) + littleEndian(item.size() + 32, 4) +
               littleEndian(1, 4) + littleEndian(flags, 4) + littleEndian(0, 8);
    };
    // Bit 31 says that the tag has a header, bit 29 that this block is the header.
    return withHeader ? border(0xA000'0000) + item + border(0x8000'0000) : item + border(0);
}

float distance(std::span<const Sample> a, std::span<const Sample> b) {
    if (a.size() != b.size()) {
        return INFINITY;
    }
    float largest = 0;
    for (std::size_t index = 0; index < a.size(); ++index) {
        largest = std::max({largest, std::abs(a[index].left - b[index].left),
                            std::abs(a[index].right - b[index].right)});
    }
    return largest;
}

Samples decode(const std::string& path, Time from) {
    Track track(path);
    track.scan({});
    Samples samples;
    for (Decoder decoder(track, from); !decoder.atEnd();) {
        const Block block = decoder.step();
        // Parts with different rates are strung together without a mark between them.
        samples.insert(samples.end(), block.samples.begin(), block.samples.end());
    }
    return samples;
}

} // namespace kesmo::media
