/*
 * Checks path joining, folder listing and the choice of drives from a mount table. The listing
 * tests fill a scratch folder and compare whole results, so order counts as well as membership.
 * The drive test passes the list it has just found on to driveOf.
 */
#include "platform/error.h"
#include "platform/files/drives.h"
#include "platform/files/folders.h"
#include "tests/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace kesmo::files {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Files, JoinPutsExactlyOneSeparator) {
    EXPECT_EQ(join("/", "x.mp3"), "/x.mp3");
    EXPECT_EQ(join("/ab", "x.mp3"), "/ab/x.mp3");
    EXPECT_EQ(join(R"(C:\)", "Titel.mp3", '\\'), R"(C:\Titel.mp3)");
    EXPECT_EQ(join(R"(C:\Musik)", "Titel.mp3", '\\'), R"(C:\Musik\Titel.mp3)");
}

TEST(Files, AreListedInNaturalOrderAsTheirOwnBytes) {
    // Written in the expected order, so one list serves as input and result. 2 precedes 10 and "a
    // 9" precedes "A 10", so digits compare as numbers and case is ignored. The long number
    // exceeds 64 bits.
    const std::vector<std::string> names{
        "01 a.mp3", "1 a.mp3",  "2 b.MP3", "10 a.mp3",   "99999999999999999999999.mp3",
        "a 9.Mp3",  "A 10.mp3", "b.mp3",   "caf\xE9.mp3"};
    const ScratchFolder folder;
    for (const std::string& name : names) {
        folder.write(name);
    }
    EXPECT_THAT(filesIn(folder.path(), "*.mp3"), ElementsAreArray(names));
}

TEST(Files, OnlyVisibleRegularFilesAndLinksToThemAreListed) {
    const ScratchFolder folder;
    for (const char* name :
         {"a.mp3", ".hidden.mp3", "b.mp3.txt", "mp3", "folder.mp3/c.mp3", ".f/d"}) {
        folder.write(name);
    }
    // The link to itself, the one without a target and the one to a device must drop out.
    for (const auto& [link, target] : {std::pair{"link.mp3", "a.mp3"},
                                       {"loop.mp3", "loop.mp3"},
                                       {"dangling.mp3", "gone"},
                                       {"device.mp3", "/dev/zero"},
                                       {"way", "folder.mp3"}}) {
        std::filesystem::create_symlink(target, folder / link);
    }
    ASSERT_EQ(mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);

    EXPECT_THAT(filesIn(folder.path(), "*.mp3"), ElementsAre("a.mp3", "link.mp3"));
    // Hidden folders are listed too, after the visible ones.
    EXPECT_THAT(foldersIn(folder.path()), ElementsAre("folder.mp3", "way", ".f"));
    EXPECT_THROW(filesIn(folder / "gone", "*.mp3"), Error);
}

TEST(Drives, AreTheRootAndWhatAPersonWouldRecognise) {
    const ScratchFolder folder;
    // The raw string keeps the backslash of \040, the octal code for a space, so decoding it is
    // left to the parser.
    const auto found = drivesListedIn(folder.write("mounts", R"(overlay / overlay rw 0 0
proc /proc proc rw 0 0
tmpfs /mnt/ram tmpfs rw 0 0
/dev/sda1 /boot/efi vfat rw 0 0
/dev/sda2 /etc/hosts ext4 rw 0 0
/dev/loop3 /snap/core/1 squashfs ro 0 0
/dev/sda3 /home ext4 rw 0 0
/dev/sdb1 /run/media/kim/My\040Stick vfat rw 0 0
portal /run/user/1000/doc fuse.portal rw 0 0
nas:/music /mnt/nas nfs4 rw 0 0
)"));
    EXPECT_THAT(found, ElementsAre("/", "/home", "/mnt/nas", "/run/media/kim/My Stick"));
    EXPECT_EQ(driveOf("/home/kim", found), "/home");
    // "/home" is a prefix of the text but not a parent folder.
    EXPECT_EQ(driveOf("/homework", found), "/");
    EXPECT_EQ(mountOf("/proc/self"), "/proc");
}

} // namespace
} // namespace kesmo::files
