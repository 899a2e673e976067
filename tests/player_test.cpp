// The media player with its threads, on a sound device from which the test pulls the samples.

#include "platform/error.h"
#include "platform/media/player.h"
#include "tests/music.h"
#include "tests/scratch_folder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <mutex>
#include <thread>

namespace kesmo::media {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Polls until the condition holds. The limit matters only to a failing test, so it can be
// generous. The condition may do work of its own at each call, such as pulling samples.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// Stands in for the hardware and is shared by the test and the streams that the player creates. It
// outlasts each stream, so a test can still ask what happened after one has gone.
struct Device {
    std::mutex mutex; // guards the rest
    bool present = true;
    std::vector<int> starts;      // the rate of the stream, each time that one was started
    SampleQueue* queue = nullptr; // of the stream that exists
    bool running = false;
    std::int64_t pulled = 0;
    std::int64_t delay = 0; // samples that are pulled but not heard yet
};

// A stream without a thread of its own: samples move when the test pulls them. It notes its state
// in the Device, which has room for one stream at a time.
class HandDrivenStream final : public SoundStream {
public:
    HandDrivenStream(std::shared_ptr<Device> device, int rate, SampleQueue& queue)
        : device_(std::move(device)), rate_(rate) {
        const std::scoped_lock lock(device_->mutex);
        // Checked before anything is noted, since the destructor does not run for a constructor
        // that throws.
        if (!device_->present) {
            throw Error("unplugged");
        }
        device_->queue = &queue;
        // Counts from the start of this stream, not from the start of the track.
        device_->pulled = 0;
    }
    ~HandDrivenStream() override {
        // Waits for a pull in progress, so the queue is not taken away in the middle of it. The
        // null pointer then tells the tests that the stream has gone.
        const std::scoped_lock lock(device_->mutex);
        device_->queue = nullptr;
        device_->running = false;
    }

    void start() override {
        const std::scoped_lock lock(device_->mutex);
        device_->starts.push_back(rate_);
        device_->running = true;
    }
    void stop() override {
        const std::scoped_lock lock(device_->mutex);
        device_->running = false;
    }
    std::int64_t played() override {
        const std::scoped_lock lock(device_->mutex);
        // Until more than `delay` samples are pulled, nothing has been heard, and the difference
        // would be negative.
        return std::max<std::int64_t>(device_->pulled - device_->delay, 0);
    }
    bool lost() const override {
        const std::scoped_lock lock(device_->mutex);
        return !device_->present;
    }

private:
    std::shared_ptr<Device> device_;
    int rate_;
};

class Playing : public testing::Test {
protected:
    static constexpr std::size_t gulp = 5000;

    template <class Value>
    Value get(Value Device::*member) const {
        // Returns a copy made under the lock, so the caller can look at it without holding the
        // mutex.
        const std::scoped_lock lock(device->mutex);
        return *device.*member;
    }
    template <class Value>
    void set(Value Device::*member, Value value) {
        const std::scoped_lock lock(device->mutex);
        *device.*member = value;
    }

    // Commits the commands given so far, and waits for the sound that they start.
    void commitAndAwaitStart() {
        // Taken before the commit, as a quick start would otherwise be missed. Looking at
        // `running` would not do, because an earlier stream may still be running.
        const std::size_t before = get(&Device::starts).size();
        player->commit();
        ASSERT_TRUE(eventually([&] { return get(&Device::starts).size() > before; }));
    }

    void start(const std::string& file) {
        player->open(file);
        commitAndAwaitStart();
        // The length is 0 until the file has been scanned. A failed ASSERT leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(eventually([&] { return player->length() > 0; }));
    }

    // Pulls like a device, which gets silence if it is too quick. Keeps the real samples.
    void pull(Samples& heard, std::size_t count) const {
        Samples buffer(count);
        const std::scoped_lock lock(device->mutex);
        if (device->running) {
            // Counts the whole request, including the part that the queue could not fill, because
            // a device plays silence for that time. Just the real samples go to `heard`.
            device->pulled += std::ssize(buffer);
            std::ranges::copy(std::span(buffer).first(device->queue->pull(buffer)),
                              std::back_inserter(heard));
        }
    }

    Samples hear(std::size_t count) const {
        Samples heard;
        EXPECT_TRUE(eventually([&] {
            // The minimum keeps it from taking too much: 33'075 samples come as six gulps of 5000
            // and one of 3075.
            pull(heard, std::min(count - heard.size(), gulp));
            return heard.size() == count;
        }));
        return heard;
    }

    Samples hearToTheEnd() const {
        Samples heard;
        EXPECT_TRUE(eventually([&] {
            pull(heard, gulp);
            // Both are needed: a stream also disappears after a stop or with a lost device, and
            // position and length are also equal while both are 0.
            return get(&Device::queue) == nullptr && player->position() == player->length();
        }));
        return heard;
    }

    void expectToHearFrom(std::size_t first) const {
        // A tenth of a second at 44'100 samples per second. The tolerance admits rounding, where
        // the tests that hear a file to its end ask for exactly 0.
        EXPECT_LT(distance(hear(4410), std::span(all).subspan(first, 4410)), 1e-6);
    }

    // The order of the members matters: each initializer uses those above it, and the player,
    // being last, is destroyed before the device and the files.
    ScratchFolder folder;
    std::string path = folder.write("five seconds.mp3", mp3({.seconds = 5}));
    Samples all = decode(path);
    std::shared_ptr<Device> device = std::make_shared<Device>();
    SoundDevice output = [to = device](int rate, SampleQueue& queue) {
        return std::make_unique<HandDrivenStream>(to, rate, queue);
    };
    std::unique_ptr<MediaPlayer> player = makePlayer(output, 60s); // however busy the machine is
};

TEST_F(Playing, WithNothingLoadedCommandsDoNothing) {
    player->play();
    player->setPosition(3);
    player->pause();
    player->stop();
    player->commit();
    // -1 means that no file is loaded, as opposed to 0 for the start of one.
    EXPECT_EQ(player->position(), -1);
    EXPECT_EQ(player->length(), 0);
    EXPECT_EQ(player->fileName(), "");
}

TEST_F(Playing, EverySampleArrivesUnchangedAndPlayAtTheEndStartsAgain) {
    start(path);
    EXPECT_EQ(player->fileName(), "five seconds.mp3");
    EXPECT_EQ(distance(hearToTheEnd(), all), 0);
    EXPECT_EQ(player->position(), 5);

    player->play();
    // The position moves as soon as the command is given, while the sound waits for the commit.
    EXPECT_EQ(player->position(), 0);
    commitAndAwaitStart();
    expectToHearFrom(0);
}

TEST_F(Playing, ThePositionIsWhatHasBeenHeard) {
    set(&Device::delay, std::int64_t{11'025});
    start(path);
    EXPECT_EQ(player->position(), 0);
    hear(33'075);
    // 33'075 pulled less the delay of 11'025 makes 22'050 samples heard, half a second.
    EXPECT_EQ(player->position(), 0.5);

    Samples heard; // a gulp that drains the queue, so that the device plays silence in between
    // More than the 220'500 samples of the whole file, so the queue is sure to run dry.
    pull(heard, 400'000);
    // Brings the real samples to 176'400, or 4 seconds. The queue must hold fewer than the 143'325
    // still to come, or this unsigned count would wrap around.
    hear(176'400 - 33'075 - heard.size());
    // Four seconds less the quarter second of delay. The silence must not count as music that was
    // heard.
    EXPECT_LE(player->position(), 3.75);
}

TEST_F(Playing, PauseAndRepeatedCommandsLoseAndRepeatNothing) {
    start(path);
    expectToHearFrom(0);
    // The second round pauses a player that is already paused.
    for (int repeat = 0; repeat < 2; ++repeat) {
        player->pause();
        player->commit();
        ASSERT_TRUE(eventually([&] { return !get(&Device::running); }));
    }
    player->play();
    commitAndAwaitStart();
    player->play();
    player->commit();
    EXPECT_EQ(distance(hearToTheEnd(), std::span(all).subspan(4410)), 0);
    // One start for the open and one for the resumed sound; the repeated play adds none.
    EXPECT_EQ(get(&Device::starts).size(), 2);
}

TEST_F(Playing, CommandsGivenTogetherStartTheSoundOnceAtTheNewPlace) {
    player->open(path);
    // An open that began to play without a commit would have 50 ms to show itself as an extra
    // start.
    std::this_thread::sleep_for(50ms); // however long a handler takes between two commands
    start(path);
    player->pause();
    player->commit();
    ASSERT_TRUE(eventually([&] { return !get(&Device::running); }));

    player->play();
    std::this_thread::sleep_for(50ms);
    player->setPosition(3);
    // The new place is reported before the commit.
    EXPECT_EQ(player->position(), 3);
    commitAndAwaitStart();
    expectToHearFrom(132'300);
    // The first start and the resumed sound. Had play started at the old place before the seek,
    // there would be a third.
    EXPECT_EQ(get(&Device::starts).size(), 2);
}

TEST_F(Playing, AfterAStopPlayStartsWhereThePositionWasPut) {
    start(path);
    player->stop();
    player->setPosition(2);
    player->commit();
    // A stop takes the stream away, whereas a pause keeps it and merely halts it.
    ASSERT_TRUE(eventually([&] { return get(&Device::queue) == nullptr; }));
    player->play();
    commitAndAwaitStart();
    // Two seconds at 44'100 samples per second.
    expectToHearFrom(88'200);
}

TEST_F(Playing, AnOpenPlaysAlsoAfterAPauseOrAStop) {
    start(path);
    for (const auto halt : {&MediaPlayer::pause, &MediaPlayer::stop}) {
        (*player.*halt)();
        player->commit();
        start(path);
        expectToHearFrom(0);
    }
}

TEST_F(Playing, ASeekIsClampedToTheTrack) {
    start(path);
    // The track lasts 5 seconds, so 5.5 and infinity both end at 5 and -3 goes to 0.
    for (const auto& [to, expected] : {std::pair{-3.0, 0.0}, {5.5, 5.0}, {INFINITY, 5.0}}) {
        player->setPosition(to);
        player->commit();
        EXPECT_EQ(player->position(), expected);
    }
    // NaN is neither below 0 nor above the length, so there is nothing to clamp it to.
    EXPECT_THROW(player->setPosition(NAN), Error);
}

TEST_F(Playing, AFailedOpenLeavesThePreviousFilePlaying) {
    start(path);
    expectToHearFrom(0);
    // With a medium that answers, a file without music is refused at once. The commit that follows
    // then has nothing to carry out.
    EXPECT_THROW(player->open(folder.write("junk.mp3", junk(9999))), Error);
    player->commit();
    EXPECT_EQ(player->fileName(), "five seconds.mp3");
    EXPECT_EQ(distance(hearToTheEnd(), std::span(all).subspan(4410)), 0);
}

TEST_F(Playing, EachPartOfAJoinedFilePlaysAtItsOwnRate) {
    const std::string joined =
        folder.write("joined.mp3", mp3({}) + mp3({.mono = true}) + mp3({.rate = 8000}) + mp3({}));
    start(joined);
    EXPECT_EQ(distance(hearToTheEnd(), decode(joined)), 0);
    // Four parts but three starts: the mono part has the same rate as the one before it and goes
    // on in the same stream.
    EXPECT_THAT(get(&Device::starts), ElementsAre(44'100, 8000, 44'100));
    // Each part lasts one second by its own rate, so the 8000 samples of the third count as much
    // as 44'100 elsewhere.
    EXPECT_EQ(player->position(), 4);
}

TEST_F(Playing, ADeletedFilePlaysOnAndOneThatGivesOutEndsThere) {
    start(path);
    // This removes the name; on Linux the data stays readable through a file that is already open.
    std::filesystem::remove(path);
    EXPECT_EQ(distance(hearToTheEnd(), all), 0);

    const std::string big = folder.write("big.mp3", mp3({.seconds = 9, .options = "-b 320"}));
    start(big);
    // 320 kbit/s is 40'000 bytes per second, and 280'000 / 40'000 = 7.
    std::filesystem::resize_file(big, 280'000); // seven seconds, beyond what has been read ahead
    const Samples heard = hearToTheEnd();
    // The cut need not fall on the edge of a frame, hence the tolerance. The length drops from 9
    // seconds to what could really be heard, which the next line checks exactly.
    EXPECT_NEAR(player->length(), 7, 0.1);
    EXPECT_DOUBLE_EQ(player->length(), static_cast<double>(heard.size()) / 44'100);
}

TEST_F(Playing, ALostDeviceKeepsThePlaceUntilPlay) {
    start(path);
    hear(22'050);
    set(&Device::present, false);
    // No command was given: the player notices the loss and gives up the stream by itself.
    ASSERT_TRUE(eventually([&] { return get(&Device::queue) == nullptr; }));
    EXPECT_EQ(player->position(), 0.5);

    set(&Device::present, true);
    player->play();
    commitAndAwaitStart();
    // The first sample after the 22'050 that were heard.
    expectToHearFrom(22'050);
}

TEST_F(Playing, WithoutADeviceItPlaysSilentlyAndNoFasterThanTheClock) {
    set(&Device::present, false);
    const auto began = std::chrono::steady_clock::now();
    player->open(folder.write("short.mp3", mp3({.seconds = 0.5})));
    player->commit();
    EXPECT_TRUE(eventually([&] { return player->position() == 0.5; }));
    // Just a lower bound, so a slow machine cannot fail it; the clock was read before the open.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 500ms);
}

TEST_F(Playing, NeitherTheSoundNorClosingWaitsForAScan) {
    // Growing a file this way appends zeros, which most Linux file systems store as a hole that
    // takes no space. The file system has to allow files of this size.
    std::filesystem::resize_file(path, 2'000'000'000'000); // far more than a scan gets through
    player->open(path);
    commitAndAwaitStart();
    expectToHearFrom(0);
    // Still 0, so the scan has not finished although the sound plays.
    EXPECT_EQ(player->length(), 0);
    player->setPosition(4);
    commitAndAwaitStart();
    // Four seconds in, still within the five seconds of real music at the front of the file.
    expectToHearFrom(176'400);
    // Must return while the scan is unfinished; otherwise the test hangs here.
    player.reset();
}

// A stall lasts until the test ends it, so whatever waits for the medium never comes back.
class Stalling : public Playing {
protected:
    // Replaces the player of the base class, whose 60 seconds would make each stall last far too
    // long.
    Stalling() { player = makePlayer(output, 10ms); }

    // The marker beside the file makes reads of it hang until wake removes it. Opening it for
    // writing empties it, so the count of caught reads starts again at 0.
    static void stall(const std::string& file) { const std::ofstream mark(file + ".stalled"); }
    static void wake(const std::string& file) { std::filesystem::remove(file + ".stalled"); }
    static std::uintmax_t readsCaughtAt(const std::string& file) {
        // The size of the marker grows with the reads that are caught. It throws if there is no
        // marker, so it belongs between stall and wake.
        return std::filesystem::file_size(file + ".stalled");
    }

    static std::ptrdiff_t threadCount() {
        // Linux keeps one entry here for each thread of the process.
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    }
};

TEST_F(Stalling, AReadThatHangsHoldsUpNoCommandAndLosesNoSample) {
    const std::string big = folder.write("big.mp3", mp3({.seconds = 9, .options = "-b 320"}));
    const auto hearUntilAReadHangs = [&] {
        start(big);
        stall(big);
        Samples heard;
        // The file is longer than what is read ahead, so pulling on must at some point lead to a
        // read that hangs.
        EXPECT_TRUE(eventually([&] {
            pull(heard, gulp);
            return readsCaughtAt(big) > 0;
        }));
        return heard;
    };

    Samples heard = hearUntilAReadHangs();
    player->pause();
    player->commit();
    ASSERT_TRUE(eventually([&] { return !get(&Device::running); }));
    player->play();
    // The sound starts again from what is already in memory, while the read still hangs.
    commitAndAwaitStart();
    wake(big);
    std::ranges::copy(hearToTheEnd(), std::back_inserter(heard));
    // What was heard before the stall and after it must join without a gap or a repeat.
    EXPECT_EQ(distance(heard, decode(big)), 0);

    hearUntilAReadHangs();
    player->stop();
    player->commit();
    ASSERT_TRUE(eventually([&] { return get(&Device::queue) == nullptr; }));
    start(path);
    expectToHearFrom(0);
    // "big" has not been woken, so closing has to succeed with a read still hanging.
    player.reset();
}

TEST_F(Stalling, AFileIsLoadedOnTrustAndPlaysOrEndsWhenItsMediumAnswers) {
    const std::string broken = folder.write("broken.mp3", junk(9999));
    const auto openStalled = [&](const std::string& file) {
        stall(file);
        // Does not throw, even for junk: nothing is known about the content while the first read
        // hangs.
        player->open(file);
        player->commit();
        ASSERT_TRUE(eventually([&] { return readsCaughtAt(file) > 0 && !get(&Device::running); }));
        // fileName gives the name without its folder.
        EXPECT_EQ(folder / player->fileName(), file);
        EXPECT_EQ(player->position(), 0);
        EXPECT_EQ(player->length(), 0);
        wake(file);
    };
    openStalled(path);
    // Plays as soon as the medium answers, without another play or commit.
    expectToHearFrom(0);

    openStalled(broken);
    // The junk shows itself only now, too late for open to throw. Position and length become equal
    // and not 0, as at the end of a track.
    EXPECT_TRUE(eventually([&] { return player->position() == 1 && player->length() == 1; }));
}

TEST_F(Stalling, ThreadsDoNotPileUpOnADeadShareAndTheLastFilePlaysWhenItIsBack) {
    const std::string music = mp3({});
    std::vector<std::string> share;
    for (int number = 0; number < 150; ++number) { // a long album, and then many short ones
        // Files 0 to 49 share one folder; the other hundred go ten to a folder, from "5/" to
        // "14/".
        const std::string album = number < 50 ? "share/" : std::to_string(number / 10) + "/";
        share.push_back(folder.write(album + std::to_string(number), music));
        stall(share.back());
    }
    const std::ptrdiff_t before = threadCount();

    for (int click = 0; click < 50; ++click) {
        // Impatient clicking on one file that hangs.
        player->open(share.front());
    }
    // A file in the same folder that does not hang must still play.
    start(folder.write("share/healthy", music));
    const auto open = [&](const std::string& file) { player->open(file); };
    std::for_each(share.begin(), share.begin() + 50, open);
    // A hundred opens of hanging files in one folder have gone before, so a thread for each would
    // break this bound.
    EXPECT_TRUE(eventually([&] { return threadCount() < before + 20; }));
    start(path);

    std::ranges::for_each(share, open);
    player->commit();
    // Now the hanging files lie in eleven folders, which allows more threads but still far fewer
    // than the 150 files.
    EXPECT_TRUE(eventually([&] { return threadCount() < before + 70; }));
    ASSERT_TRUE(eventually([&] { return !get(&Device::running); }));
    std::ranges::for_each(share, wake);
    // Of all the files opened before the single commit, the last is the one to play, for its full
    // second.
    EXPECT_EQ(distance(hear(44'100), decode(share.back())), 0);
    // The threads that were waiting end once their reads return.
    EXPECT_TRUE(eventually([&] { return threadCount() <= before + 1; }));
}

} // namespace
} // namespace kesmo::media
