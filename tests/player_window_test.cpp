// The player window's handlers, against a scripted media player.

#include "tests/program_fixture.h"

#include <cmath>

namespace kesmo {
namespace {

using namespace forms::testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Three entries give a first, a middle and a last position: indexes 0 to 2, with -1 for no
// selection.
class PlayerWindow : public ProgramFixture {
protected:
    PlayerWindow() {
        for (const char* entry : {"/m/a", "/m/b", "/m/c"}) {
            player().List1.AddItem(entry);
        }
    }

    void report(double position, double length) {
        script.position = position;
        script.length = length;
        tick();
    }

    // Selecting an entry opens it, and that open is dropped here so that a test sees just what
    // comes after.
    void startAt(int index) {
        player().List1.setListIndex(index);
        script.takeCommands();
    }
};

TEST_F(PlayerWindow, XUnloadsAndEndsTheProgram) {
    desk.then([&] {
        click(player().Command9);
        EXPECT_FALSE(script.exists);
    });
    // Holding the window keeps its memory in use after the run. Otherwise a window made anew by
    // instance() could land at the same address, and the comparison would prove nothing.
    const auto window = forms::instance<Form1>().shared_from_this();
    runtime.run(*window);
    EXPECT_EQ(&forms::instance<Form1>(), window.get()); // the scroller did not get to clear it
}

TEST_F(PlayerWindow, TabVisitsTheControlsInTheirOrder) {
    whileRunning([&] {
        const Form1::Controls& all = player();
        const std::vector<const forms::Control*> order{
            &all.Command9, &all.Text3, &all.Text1,     &all.Text2,     &all.Slider1, &all.Command8,
            &all.Command7, &all.List1, &all.Command10, &all.Command11, &all.Command9};
        for (const forms::Control* control : order) {
            ASSERT_TRUE(hasFocus(*control));
            type(*control, "Tab");
        }
        EXPECT_THAT(script.commands, IsEmpty());
    });
}

TEST_F(PlayerWindow, CaptionsWithLeadingBlanksStandOnTheSecondLine) {
    whileRunning([&] {
        // From below the first line; the symbols that the skin draws are not this dark.
        for (const forms::Label* key : {&player().Label3, &player().Label4, &player().Label5}) {
            EXPECT_THAT(rowsWithColour(*key, {0, 0, 0}).first, testing::AnyOf(14, 15, 16));
        }
        EXPECT_THAT(rowsWithColour(player().Label8, {255, 255, 255}).first,
                    testing::AnyOf(14, 15, 16));
        EXPECT_LT(rowsWithColour(player().Label2, {0, 0, 0}).second, 14); // it has not wrapped
    });
}

TEST_F(PlayerWindow, TransportKeysSendTheirCommandsAndFailSilently) {
    whileRunning([&] {
        const auto clickAll = [] {
            click(player().Label3);
            doubleClick(player().Label4);
            click(player().Label5);
        };
        clickAll();
        EXPECT_THAT(script.takeCommands(), ElementsAre("play", "pause", "pause", "stop", "seek 0"));
        // A failing command is written down before it throws, so the same names appear. The
        // missing "seek 0" shows that a failed stop ends its handler before the rewind.
        script.failing = {"play", "pause", "stop"};
        clickAll();
        EXPECT_THAT(script.takeCommands(), ElementsAre("play", "pause", "pause", "stop"));
    });
}

TEST_F(PlayerWindow, ASelectedEntryIsOpenedAndNamedUnlessTheOpenFails) {
    whileRunning([&] {
        script.failing = {"open /m/c"};
        clickRow(player().List1, 1);
        clickRow(player().List1, 2);
        EXPECT_THAT(script.commands, ElementsAre("open /m/b", "open /m/c"));
        // The selection moves to 2 although the open fails, while the name stays with "b", the
        // last file that did open.
        EXPECT_EQ(player().List1.ListIndex(), 2);
        EXPECT_EQ(player().Text3.Text(), "b");
    });
}

TEST_F(PlayerWindow, PreviousAndNextStepWithoutWrappingEvenWhileHidden) {
    whileRunning([&] {
        click(player().Label8);
        std::vector<int> selections;
        // A std::string, because a loop over the bare literal would also visit its closing null
        // and click Label7 once more. Starting from no selection, the first "<" stays at -1, the
        // fourth ">" stays at 2 and the last "<" stays at -1. Stepping from 0 back to -1 opens
        // nothing, which leaves five opens.
        for (const char key : std::string("<>>>><<<<")) {
            click(key == '<' ? player().Label6 : player().Label7);
            selections.push_back(player().List1.ListIndex());
        }
        EXPECT_THAT(selections, ElementsAre(-1, 0, 1, 2, 2, 1, 0, -1, -1));
        EXPECT_THAT(script.commands,
                    ElementsAre("open /m/a", "open /m/b", "open /m/c", "open /m/b", "open /m/a"));
    });
}

TEST_F(PlayerWindow, RemovingEntriesLeavesThePlaybackAlone) {
    whileRunning([&] {
        startAt(1);
        doubleClick(player().Command8); // the second click finds nothing selected
        EXPECT_THAT(playlist(), ElementsAre("/m/a", "/m/c"));
        click(player().Command10);
        EXPECT_THAT(playlist(), IsEmpty());
        // Position and length meet, which would otherwise advance, but the list is empty and
        // nothing is opened.
        report(9, 9);
        EXPECT_THAT(script.commands, IsEmpty());
        EXPECT_EQ(player().Text3.Text(), "b");
    });
}

TEST_F(PlayerWindow, TimesShowInWholeSecondsWithHalvesToEven) {
    whileRunning([&] {
        // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last pair lies beyond
        // 32,767, the limit of a signed 16-bit number.
        for (const auto& [seconds, whole] :
             {std::pair{0.4, 0}, {2.5, 2}, {3.5, 4}, {40'000.6, 40'001}}) {
            report(seconds, 50'000.5);
            EXPECT_EQ(player().Text1.Text(), std::to_string(whole));
            EXPECT_EQ(player().Slider1.Value(), whole);
        }
        // A negative or NaN position makes the tick leave the fields alone: the length of 7 is not
        // taken, and the values of the last pair remain.
        for (const double nothingLoaded : {-1.0, double{NAN}}) {
            report(nothingLoaded, 7);
            EXPECT_EQ(player().Text1.Text(), "40001");
            EXPECT_EQ(player().Text2.Text(), "50000");
            EXPECT_EQ(player().Slider1.Max(), 50'000);
        }
    });
}

TEST_F(PlayerWindow, OnlyTheLengthFieldTakesTypingUntilTheNextTick) {
    whileRunning([&] {
        type(player().Text1, "7");
        type(player().Text2, "7");
        EXPECT_EQ(player().Text1.Text() + "|" + player().Text2.Text(), "|7");
        report(1, 20);
        EXPECT_EQ(player().Text2.Text(), "20");
    });
}

TEST_F(PlayerWindow, AdvancesWhenTheWholeSecondsMeet) {
    struct Case {
        int selected;
        double position, length;
        std::vector<std::string> commands;
    };
    whileRunning([&] {
        // The rounded values decide: 199.4 and 200.5 give 199 and 200, so nothing happens, while
        // 199.5 gives 200 and they meet. One advance sends the open twice. No selection leads to
        // the first entry, the last entry does not wrap, and a length that rounds to 0, as 0.5
        // does, is not taken for an end.
        for (const Case& test : std::vector<Case>{{0, 199.4, 200.5, {}},
                                                  {0, 199.5, 200.5, {"open /m/b", "open /m/b"}},
                                                  {1, 36'000, 36'000, {"open /m/c", "open /m/c"}},
                                                  {-1, 5, 5, {"open /m/a", "open /m/a"}},
                                                  {2, 5, 5, {}},
                                                  {0, 0.5, 0.5, {}},
                                                  {0, 3, 0, {}}}) {
            startAt(test.selected);
            report(test.position, test.length);
            EXPECT_EQ(script.takeCommands(), test.commands) << test.position;
        }
    });
}

TEST_F(PlayerWindow, TheAdvancePassesOverABrokenEntry) {
    whileRunning([&] {
        startAt(0);
        // The failed open throws before the position goes back to 0, so 5 and 5 still meet on the
        // next tick. By then the selection stands on "b", and the advance goes on to "c".
        script.failing = {"open /m/b"};
        report(5, 5);
        EXPECT_EQ(player().Text3.Text(), "a");
        tick();
        EXPECT_EQ(player().Text3.Text(), "c");
    });
}

TEST_F(PlayerWindow, HoldingTheSliderPausesAndLettingGoSeeks) {
    whileRunning([&] {
        for (const std::int16_t Button : {forms::LeftButton, forms::RightButton}) {
            report(1, 10);
            press(player().Slider1, 0.7, Button);
            press(player().Slider1, 0.7, forms::MiddleButton);
            release(player().Slider1, 0.7, forms::MiddleButton);
            report(2, 10);
            EXPECT_EQ(player().Text1.Text(), "2");
            release(player().Slider1, 0.7, Button);
            // 0.7 of a length of 10 gives 7. The tick at 2 updated the time during the hold, but
            // not the target of the seek, and the middle button added no command.
            EXPECT_THAT(script.takeCommands(), ElementsAre("pause", "play", "seek 7"));
        }
        type(player().Slider1, "End");
        report(3, 10);
        EXPECT_EQ(player().Slider1.Value(), 3);
        EXPECT_THAT(script.commands, IsEmpty());
    });
}

TEST_F(PlayerWindow, APressOnASliderWithoutARangeKeepsThePlace) {
    whileRunning([&] {
        // With a length of 0 at the press there is no place to choose, so letting go resumes
        // without a seek, even if the length has arrived by then.
        for (const double lengthAtTheRelease : {0, 10}) {
            report(3, 0);
            press(player().Slider1, 0.7);
            report(3, lengthAtTheRelease);
            release(player().Slider1, 0.7);
            EXPECT_THAT(script.takeCommands(), ElementsAre("pause", "play"));
        }
        // The loop leaves a length of 10, so here 0 is a place that was really chosen, and it is
        // sought.
        press(player().Slider1, 0);
        release(player().Slider1, 0);
        EXPECT_THAT(script.takeCommands(), ElementsAre("pause", "play", "seek 0"));

        report(3, 0);
        press(player().Slider1, 0.2);
        report(3, 10);
        dragTo(player().Slider1, 0.7); // which it can, now that the length has come
        release(player().Slider1, 0.7);
        EXPECT_THAT(script.commands, ElementsAre("pause", "play", "seek 7"));
    });
}

TEST_F(PlayerWindow, APressOnTheSliderGetsOneReleaseAlsoIfTheDialogOrMinimisingCutsIn) {
    whileRunning([&] {
        report(1, 10);
        press(player().Slider1, 0.7);
        // Queued beforehand, since the key below does not return until the modal dialog has
        // closed. The release and the Cancel run inside the dialog's loop.
        desk.then([] {
            release(player().Slider1, 0.7);
            click(forms::instance<Form3>().controls().CmdCancel);
        });
        type(player().Command7, "Space");
        EXPECT_THAT(script.takeCommands(), ElementsAre("pause", "play", "seek 7"));

        // Minimising finishes the hold by itself, seeking 2 for 0.2 of 10, and the release that
        // follows must add nothing.
        press(player().Slider1, 0.2);
        type(player().Command11, "Space");
        tick();
        EXPECT_THAT(script.takeCommands(), ElementsAre("pause", "play", "seek 2"));
        release(player().Slider1, 0.2);
        EXPECT_THAT(script.commands, IsEmpty());
    });
}

TEST_F(PlayerWindow, TheToggleSwapsThePanelAndTheCreditsByItsCaption) {
    whileRunning([&] {
        const auto expectDetails = [&all = player()](bool shown) {
            for (const forms::Control* control : std::vector<const forms::Control*>{
                     &all.Text1, &all.Text2, &all.Text3, &all.Label1, &all.Label2, &all.Slider1,
                     &all.List1, &all.Command7, &all.Command8, &all.Command10}) {
                EXPECT_EQ(control->Visible(), shown);
            }
            EXPECT_EQ(all.picScroll.Visible(), !shown);
        };
        expectDetails(true);
        for (const bool shown : {false, true}) {
            click(player().Label8);
            expectDetails(shown);
            EXPECT_EQ(player().Label8.Caption(),
                      std::string(33, ' ') + (shown ? "Details AUS" : "Details EIN"));
        }
        // The whole caption is the state, blanks included. Without its 33 blanks it does not
        // match, so the click shows the details, which are visible already. A handler that went by
        // visibility would hide them.
        player().Label8.setCaption("Details AUS");
        click(player().Label8);
        expectDetails(true);
    });
}

} // namespace
} // namespace kesmo
