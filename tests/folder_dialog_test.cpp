/*
 * Drives the folder dialog through the player's window with simulated clicks and keys, on real
 * files in a scratch folder. A test queues a handler on the desk and then clicks Command7; the
 * handler works in the open dialog and has to close it. Results are read from the playlist and
 * from the commands that the script recorded.
 */
#include "tests/program_fixture.h"
#include "tests/scratch_folder.h"

#include <mntent.h>

// Takes the place of the machine's mount table: a drive that can be read, and one that cannot.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" FILE* setmntent(const char* /*table*/, const char* /*mode*/) noexcept {
    // Static because the stream from fmemopen goes on reading this buffer after the return and
    // does not own it.
    static std::string table = "/dev/sdb1 /bin ext4 rw 0 0\n/dev/sr0 /media/no-disc udf ro 0 0\n";
    return fmemopen(table.data(), table.size(), "r");
}

namespace kesmo {
namespace {

using namespace forms::testing;
using testing::ElementsAre;
using testing::IsEmpty;

class FolderDialog : public ProgramFixture {
protected:
    FolderDialog() {
        // \xF6 and \xE4 are single bytes that are not valid UTF-8, so a path that was converted on
        // its way would no longer match.
        for (const char* name : {"10.mp3", "2.MP3", "empty/notes.txt", "r\xF6t/deep/\xE4.mp3"}) {
            folder.write(name);
        }
        // The dialog opens at the process's current folder.
        std::filesystem::current_path(folder.path());
    }
    // This body runs before the member `folder` is destroyed, so the process has left the folder
    // by then.
    ~FolderDialog() override { std::filesystem::current_path("/"); }

    static Form3::Controls& dialog() { return forms::instance<Form3>().controls(); }

    // Opens the dialog for `use`, which has to close it.
    void useDialog(const forms::Handler& use) {
        // Queued before the click, because the click does not return until the dialog has gone.
        desk.then(use);
        click(player().Command7);
        EXPECT_FALSE(forms::instance<Form3>().isLoaded());
    }

    std::string okWithMessage() {
        std::string message;
        // The message box holds up the click on OK, so its dismissal must already be waiting; it
        // fills `message` before the click returns.
        desk.then([&] { message = dismissMessage(); });
        click(dialog().CmdOk);
        return message;
    }

    static void typeInFolders(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            type(dialog().Dir1, key);
        }
    }

    ScratchFolder folder;
};

TEST_F(FolderDialog, OkAppendsTheFolderEachTimeAndTouchesNothingElse) {
    whileRunning([&] {
        player().List1.AddItem("old");
        player().List1.setListIndex(0);
        useDialog([] { click(dialog().CmdOk); });
        useDialog([] { click(dialog().CmdOk); });
        // The file in röt/deep stays out: subfolders are not searched.
        EXPECT_THAT(playlist(), ElementsAre("old", folder / "2.MP3", folder / "10.mp3",
                                            folder / "2.MP3", folder / "10.mp3"));
        EXPECT_EQ(player().List1.ListIndex(), 0);
        // The one command comes from selecting "old" above; appending opens nothing.
        EXPECT_THAT(script.commands, ElementsAre("open old"));
    });
}

TEST_F(FolderDialog, ReachesAFolderByMouseOrByKeysAndForgetsItAfterwards) {
    whileRunning([&] {
        const std::string deep = folder / "r\xF6t/deep";
        useDialog([&] {
            // The last three rows are the open folder, "empty" and "röt". With 5 rows, the open
            // folder is row 2 and "röt" is row 4, which is open + 2.
            const int open = static_cast<int>(rowsInSight(dialog().Dir1).size()) - 3;
            doubleClickRow(dialog().Dir1, open + 2);
            // Opening "röt" has taken a sibling row away, so the same row number now means "deep".
            clickRow(dialog().Dir1, open + 2); // highlighted is enough
            EXPECT_THAT(rowsInSight(dialog().Dir1), testing::Contains("röt"));
            click(dialog().CmdOk);
        });
        useDialog([&] {
            EXPECT_TRUE(hasFocus(dialog().Drive1));
            EXPECT_EQ(dialog().Dir1.Path(), folder.path());
            // The first Down lands on "empty". Right and Left together change nothing, the next
            // Down reaches "röt", Return opens it and the last Down highlights "deep".
            typeInFolders({"Down", "Right", "Left", "Down", "Return", "Down"});
            type(dialog().CmdOk, "Space");
        });
        EXPECT_THAT(playlist(), ElementsAre(deep + "/\xE4.mp3", deep + "/\xE4.mp3"));
    });
}

TEST_F(FolderDialog, CancelAndTheCloseBoxAppendNothingAndEnterAndEscapeDoNothing) {
    whileRunning([&] {
        useDialog([] {
            for (const char* key : {"Return", "Esc"}) {
                type(dialog().Drive1, key);
                type(dialog().CmdOk, key);
            }
            EXPECT_TRUE(forms::instance<Form3>().isLoaded());
            click(dialog().CmdCancel);
        });
        useDialog([] { closeByWindowSystem(forms::instance<Form3>()); });
        EXPECT_THAT(playlist(), IsEmpty());
    });
}

TEST_F(FolderDialog, SaysWhenAFolderHasNoMusicOrCannotBeRead) {
    whileRunning([&] {
        useDialog([&] {
            typeInFolders({"Down"});
            // This message closes the dialog, so no Cancel follows; after the failure to read
            // below, the dialog stays open and needs one.
            EXPECT_EQ(okWithMessage(), "Error: Keine Dateien in diesem Ordner");
        });
        useDialog([&] {
            typeInFolders({"Down"});
            std::filesystem::remove_all(folder / "empty");
            typeInFolders({"Return"}); // opens, with nothing in it
            EXPECT_EQ(okWithMessage(), "(!) Error: Cannot read the folder " + folder / "empty" +
                                           ": No such file or directory");
            click(dialog().CmdCancel);
        });
        EXPECT_THAT(playlist(), IsEmpty());
    });
}

TEST_F(FolderDialog, AppendsWhatFitsAndSaysSo) {
    whileRunning([&] {
        // After the loop the highest index is 32'766. One more entry fits, at 32'767, the largest
        // signed 16-bit number, so "2.MP3" goes in and "10.mp3" is left out.
        while (player().List1.ListCount() < 32'767) {
            player().List1.AddItem("old");
        }
        useDialog([&] { EXPECT_THAT(okWithMessage(), testing::HasSubstr("left out: 1 of 2")); });
        player().List1.setListIndex(32'767);
        click(player().Label7);
        EXPECT_EQ(player().List1.ListIndex(), 32'767);
        // Selecting the entry opened it; the click on Label7 added no command and left the
        // selection alone.
        EXPECT_THAT(script.commands, ElementsAre("open " + folder / "2.MP3"));
    });
}

TEST_F(FolderDialog, TheFolderListGoesToADrivesCurrentFolderOrSilentlyStays) {
    whileRunning([&] {
        useDialog([&] {
            std::vector<std::string> folders;
            // The first Down goes to /bin, the second to the drive that cannot be read, which
            // leaves the path as it was. Home returns to the root drive, whose current folder is
            // the scratch folder and not "/".
            for (const char* key : {"Down", "Down", "Home"}) {
                type(dialog().Drive1, key);
                folders.push_back(dialog().Dir1.Path());
            }
            EXPECT_THAT(folders, ElementsAre("/bin", "/bin", folder.path()));
            click(dialog().CmdCancel);
        });
    });
}

TEST_F(FolderDialog, KeepsInputFromThePlayerWhileItsTimerGoesOn) {
    whileRunning([&] {
        player().List1.AddItem("next");
        useDialog([&] {
            click(player().Label3);
            // Position equal to length puts the track at its end, and the tick lets the player's
            // timer act on that while the dialog is still open.
            script.position = script.length = 5;
            tick();
            click(dialog().CmdCancel);
        });
        EXPECT_THAT(script.commands, ElementsAre("open next", "open next"));
    });
}

} // namespace
} // namespace kesmo
