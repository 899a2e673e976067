// From a file's bytes to samples and a length.

#include "platform/error.h"
#include "platform/media/decoder.h"
#include "tests/music.h"
#include "tests/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <random>

namespace kesmo::media {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Encoding changes a tone by less than this; shifting it by two samples changes it by more.
constexpr float codingError = 0.035F;
// For decodes that reach the same samples by different routes. Where a test expects a distance of
// 0 instead, the samples must be identical.
constexpr float roundingError = 1e-6F;

class Decoding : public testing::Test {
protected:
    // Each call writes to the same name, so a path from an earlier call leads to the newest bytes.
    std::string file(const std::string& bytes) const { return folder.write("test.mp3", bytes); }

    static Time lengthOf(const std::string& path) { return Track(path).scan({}).value(); }

    ScratchFolder folder;
};

TEST_F(Decoding, GivesTheEncodedSamplesFromFirstToLastInEveryFormat) {
    // The first two cover frames with a checksum and frames whose header gives no bit rate. The
    // loop adds each rate of MPEG 1, 2 and 2.5, in mono at a constant bit rate and in stereo at a
    // variable one.
    std::vector<Tone> tones{{.options = "-b 128 -p"}, {.options = "--freeformat -b 400"}};
    for (const int rate : {8000, 11'025, 12'000, 16'000, 22'050, 24'000, 32'000, 44'100, 48'000}) {
        tones.push_back({.rate = rate, .mono = true, .options = "-b 64"});
        tones.push_back({.rate = rate, .mono = false, .options = "-V 2"});
    }
    for (const Tone& tone : tones) {
        SCOPED_TRACE(std::to_string(tone.rate) + " " + tone.options);
        const std::string path = file(mp3(tone));
        EXPECT_LT(distance(decode(path), samplesOf(tone)), codingError);
        EXPECT_EQ(lengthOf(path), 1s);
    }
}

TEST_F(Decoding, ASeekGivesTheSamplesOfPlayingStraightThrough) {
    // The first file varies its bit rate and has no index header. In the second a frame is only 24
    // bytes long, yet its data may begin up to 255 bytes back, so a seek has to start decoding
    // many frames before its target.
    for (const Tone& tone : {Tone{.seconds = 40, .options = "-V 4 -t -q 9"},
                             Tone{.seconds = 40, .rate = 24'000, .options = "-b 8 -q 9"},
                             Tone{.seconds = 40, .rate = 8000, .mono = true, .options = "-b 64"}}) {
        const std::string path = file(mp3(tone));
        const Samples all = decode(path);
        const auto rate = static_cast<std::size_t>(tone.rate);
        // These are a place inside the first frame, two further on, and the very end, after which
        // nothing may be heard.
        for (const std::size_t first : {std::size_t{1}, 7 * rate, 35 * rate + 333, all.size()}) {
            SCOPED_TRACE(tone.options + " from " + std::to_string(first));
            // The product is exact: a sample at 44,100 Hz lasts 14,112,000 / 44,100 = 320 units,
            // so the seek names one sample and not a time near it.
            const Time from = static_cast<std::int64_t>(first) * samplePeriod(tone.rate);
            EXPECT_LT(distance(decode(path, from), std::span(all).subspan(first)), roundingError);
        }
    }
}

TEST_F(Decoding, NoTagOrSurroundingJunkIsHeardOrCounted) {
    const std::string music = mp3({});
    const Samples expected = decode(file(music));
    const std::string art = junk(3'000'000) + music + junk(3'000'000); // even holds real frames
    const std::string id3v1 = "TAG" + junk(125);
    // Because the art holds playable frames, a tag has to be skipped by its stated size; a search
    // for the next frame would play the art. The tag with a wrong size has lost its first 8000
    // bytes while its footer still counts them, so going back by that size would cut into the
    // music.
    const std::map<std::string, std::string> cases{
        {"ID3 twice in front", id3Tag(art) + id3Tag(art) + music},
        {"APE in front", apeTag(art, true) + music},
        {"ID3 behind", music + id3Tag(art)},
        {"ID3 with a footer behind", music + id3Tag(art, true) + id3v1},
        {"APE behind", music + apeTag(art, true)},
        {"APE without a header behind", music + apeTag(art, false) + id3v1},
        {"APE with a wrong size", music + apeTag(junk(9000), false).substr(8000)},
        {"junk around", junk(500'000) + music + junk(500'000)},
        {"zeros around", std::string(100'000, '\0') + music + std::string(8'000'000, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(distance(decode(file(bytes)), expected), 0);
        EXPECT_EQ(lengthOf(file(bytes)), 1s);
    }
}

TEST_F(Decoding, ATruncatedFileIsAsLongAsWhatIsLeft) {
    const std::string music = mp3({.seconds = 4});
    const Samples all = decode(file(music));
    // The index header in front still describes all four seconds, so neither the length nor the
    // end may be taken from it. The 100 bytes are there to move the cut off the middle.
    const std::string half = music.substr(0, music.size() / 2 + 100);
    for (const std::string& bytes : {half, half + "TAG" + junk(125), half + id3Tag(junk(9000))}) {
        const Samples left = decode(file(bytes));
        // Half of four seconds is 88,200 samples. The tolerance is a little over two frames of
        // 1152.
        EXPECT_NEAR(static_cast<double>(left.size()), 2 * 44'100, 2500);
        EXPECT_EQ(distance(left, std::span(all).first(left.size())), 0);
        EXPECT_EQ(lengthOf(file(bytes)), std::ssize(left) * samplePeriod(44'100));
    }
}

TEST_F(Decoding, JunkInTheMiddleCostsNoMoreThanTheFramesThatItTouches) {
    const std::string music = mp3({.seconds = 4});
    const Samples all = decode(file(music));
    for (const std::size_t size : {1U, 2000U, 6'000'000U}) {
        SCOPED_TRACE(size);
        const std::string path = file(std::string(music).insert(30'000, junk(size)));
        const Samples heard = decode(path);
        ASSERT_GE(heard.size(), all.size());
        EXPECT_LT(heard.size(), all.size() + 1152); // the encoder's padding, no longer cut off
        EXPECT_EQ(lengthOf(path), std::ssize(heard) * samplePeriod(44'100));
        const auto lastSeconds = [&](const Samples& samples) {
            // Counted from the start of both, not from their ends, since the damaged file may run
            // on into the padding. Equal samples here show that the junk did not shift what
            // follows it.
            return std::span(samples).subspan(all.size() - 80'000, 80'000);
        };
        EXPECT_LT(distance(lastSeconds(heard), lastSeconds(all)), roundingError);
    }
}

TEST_F(Decoding, AStrayByteAfterEachFrameCostsNothing) {
    const std::string music = mp3({.rate = 48'000}); // all frames have the same size at this rate
    std::string padded;
    // At the 128 kbit/s used here a frame takes 144 * 128,000 / 48,000 = 384 bytes. The extra zero
    // puts each following header one byte beyond where the frame before it ends.
    for (std::size_t frame = 0; frame < music.size(); frame += 384) {
        padded += music.substr(frame, 384) + '\0';
    }
    const Samples expected = decode(file(music));
    EXPECT_EQ(distance(decode(file(padded)), expected), 0);
}

TEST_F(Decoding, JoinedFilesFollowEachOtherWithoutAGap) {
    std::string joined;
    Samples expected;
    for (const Tone& tone : {Tone{}, Tone{}, Tone{.mono = true}, Tone{.rate = 16'000}, Tone{}}) {
        const std::string part = id3Tag(junk(5000)) + mp3(tone) + "TAG" + junk(125);
        // Each part is decoded alone first, so the joined file has to drop the padding of every
        // part, not just that of the first and last.
        std::ranges::copy(decode(file(part)), std::back_inserter(expected));
        joined += part;
    }
    const std::string path = file(joined);
    EXPECT_EQ(lengthOf(path), 5s);
    EXPECT_LT(distance(decode(path), expected), roundingError);
    // Three seconds at 44,100 Hz come first, so 3.5 s lies halfway through the part at 16,000 Hz:
    // 8000 of its samples are left, then 44,100 of the last part.
    EXPECT_LT(distance(decode(path, 3500ms), std::span(expected).last(8000 + 44'100)),
              roundingError);
}

TEST_F(Decoding, TheLengthNeedsNoIndexHeader) {
    // Silence first, so that the bit rate at the start is no guide to the rest.
    const std::string bytes = mp3({.seconds = 2, .options = "-t -V 9 --scale 0.00001"}) +
                              mp3({.seconds = 3, .options = "-t -b 320"});
    // The tolerance is between four and five frames of 1152 samples, for two encodings that each
    // add some.
    EXPECT_NEAR(Seconds(lengthOf(file(bytes))).count(), 5, 0.12); // the padding is not known
}

TEST_F(Decoding, AnIndexHeaderThatMiscountsTheFramesCostsNoMusic) {
    std::string music = mp3({});
    const Samples all = decode(file(music));
    for (const int claimed : {1, 2, 20, 100}) { // of 40
        SCOPED_TRACE(claimed);
        // The frame count is a big-endian number in bytes 8 to 11 from the start of the mark. Its
        // last byte is enough here, as 40 and all the claimed counts are below 256.
        music[music.find("Info") + 11] = static_cast<char>(claimed);
        Samples heard = decode(file(music));
        EXPECT_EQ(lengthOf(file(music)), std::ssize(heard) * samplePeriod(44'100));
        heard.resize(std::min(heard.size(), all.size())); // the encoder's padding is heard too
        EXPECT_EQ(distance(heard, all), 0);
    }
}

TEST_F(Decoding, RefusesWhatHoldsNoAudio) {
    const std::string music = mp3({});
    std::string numbers; // small negative ones, as in any program's tables
    // The two FF bytes in each group resemble the start of a frame header, so a search meets a
    // false start every four bytes.
    while (numbers.size() < 9000) {
        numbers += "\x10\xC0\xFF\xFF";
    }
    const std::string zeros = folder.write("zeros");
    // Growing the file writes no data, so where the file system allows holes it takes hardly any
    // room.
    std::filesystem::resize_file(zeros, 20'000'000'000);
    // Opening a pipe that has no writer would normally block, so a mistake here shows as a test
    // that hangs.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The link points to itself, so it can never be resolved.
    std::filesystem::create_symlink("loop", folder / "loop");

    // The last few do contain frames or parts of them, but only inside tags, inside a tag that
    // claims more bytes than the file has, or as the index header, which is no music.
    for (const std::string& path :
         {std::string(), folder / "missing", folder.path(), folder / "pipe", folder / "loop",
          std::string("/dev/zero"), zeros, folder.write("empty"), std::string("/bin/bash"),
          folder.write("numbers", numbers), folder.write("random", junk(8'000'000)),
          folder.write("ones", std::string(8'000'000, '\xFF')),
          folder.write("tags", id3Tag(music) + apeTag(music, false)),
          folder.write("cut tag", id3Tag(music + music).substr(0, music.size())),
          folder.write("index header alone", music.substr(0, 500))}) {
        EXPECT_THROW(Track{path}, Error) << path;
    }
}

// Set KESMO_MUTATIONS for a longer run.
TEST_F(Decoding, SurvivesMutatedFiles) {
    const char* const wanted = std::getenv("KESMO_MUTATIONS");
    const int count = wanted != nullptr ? std::stoi(wanted) : 300;
    const std::vector<std::string> originals{
        id3Tag(junk(60)) + mp3({.seconds = 0.3}) + apeTag(junk(60), true),
        mp3({.seconds = 0.5, .rate = 8000, .mono = true, .options = "-V 6"}),
        mp3({.seconds = 0.3, .rate = 22'050, .options = "--freeformat -b 100"})};
    int opened = 0;
    for (int seed = 0; seed < count; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded with the number in the trace, so a failure can be repeated from that number
        // alone.
        std::mt19937 random(static_cast<unsigned>(seed));
        std::string bytes = originals[random() % originals.size()];
        for (auto changes = 1 + random() % 30; changes > 0; --changes) {
            const std::size_t reach = random() % 3 == 0 ? 300 : bytes.size(); // favour the headers
            const std::size_t place = random() % std::min(reach, bytes.size());
            const std::string& other = originals[random() % originals.size()];
            if (const auto kind = random() % 12; kind == 0) {
                // Erasing starts after the chosen byte, so at least one byte is left. With none,
                // the next change would take a remainder by zero.
                bytes.erase(place + 1, random() % 1000);
            } else if (kind == 1) {
                bytes.insert(place, other, random() % other.size(), random() % 3000);
            } else {
                // Ten of the twelve kinds end here. One of them writes FF, which makes false frame
                // starts likelier than random bytes would.
                bytes[place] = static_cast<char>(kind == 2 ? 0xFF : random());
            }
        }
        std::optional<Track> track;
        // A file may be damaged too badly to open. That is no failure, but one that opens has to
        // pass all the checks below.
        ignoringFailure([&] { track.emplace(file(bytes)); });
        if (!track) {
            continue;
        }
        ++opened;
        const Time length = track->scan({}).value();
        // Whatever is in the file, the samples fill the time up to the length, and none
        // is deafening.
        const Time from = length * (seed % 3) / 3;
        // The start is at none, one or two thirds of the length, depending on the seed, so seeks
        // are tried as well.
        Time reached = from;
        for (Decoder decoder(*track, from); !decoder.atEnd();) {
            if (const Block block = decoder.step(); !block.samples.empty()) {
                // A sample at 8000 Hz, the lowest rate, is the longest there is, so blocks may
                // neither overlap nor leave a gap of a whole sample.
                ASSERT_LT(abs(block.start - reached), samplePeriod(8000));
                // The other side is silence of the same size, so the distance is the loudness of
                // the block.
                ASSERT_LT(distance(block.samples, Samples(block.samples.size())), 8);
                reached = block.start + std::ssize(block.samples) * samplePeriod(block.rate);
            }
        }
        ASSERT_LT(abs(length - reached), samplePeriod(8000));
    }
    // If most files were refused, the loop would pass while checking next to nothing.
    EXPECT_GT(opened, count / 2);
}

} // namespace
} // namespace kesmo::media
