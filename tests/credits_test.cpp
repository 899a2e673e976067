// The credits scroller, which is the program's main loop.

#include "tests/program_fixture.h"

namespace kesmo {
namespace {

using namespace forms::testing;

constexpr std::pair nothing(-1, -1);

class Credits : public ProgramFixture {
protected:
    static std::pair<int, int> ink() { return rowsWithColour(player().picScroll, {255, 255, 0}); }

    // Each of these takes one wait of the loop, which then makes a pass.
    void thenPass(std::uint32_t milliseconds, int times = 1) {
        for (; times > 0; --times) {
            desk.then([this, milliseconds] { desk.now += milliseconds; });
        }
    }
    void thenLook() {
        desk.then([this] { seen.push_back(ink()); });
    }
    void thenToggle() {
        desk.then([] { click(player().Label8); });
    }

    void runToTheEnd() {
        // Closing goes through Form_Unload, which sets StopScroll; without it the credits loop
        // inside run would go on.
        desk.then([] { closeByWindowSystem(forms::instance<Form1>()); });
        runtime.run(forms::instance<Form1>());
        EXPECT_FALSE(script.exists);
    }

    std::vector<std::pair<int, int>> seen;
};

TEST_F(Credits, RiseOnePixelAfterMoreThan40MsAlsoWhileHiddenAndAcrossTheWrap) {
    // The 30 passes bring the count to UINT32_MAX - 20, so the 40 ms after them carry it over the
    // wrap to 19.
    desk.now = UINT32_MAX - 30 * 41 - 20;
    thenPass(41, 30);
    thenToggle();
    thenLook();
    // 40 ms are too few, 1 more makes 41 and moves the text one pixel, and 5000 ms still give a
    // single step.
    for (const std::uint32_t milliseconds : {40U, 1U, 5000U}) {
        thenPass(milliseconds);
        thenLook();
    }
    runToTheEnd();
    // LastTick starts at 0, so the loop steps once before its first wait. A step draws first and
    // moves afterwards, so 31 steps leave the text drawn 30 pixels up.
    const int top = seen.at(0).first;
    EXPECT_NEAR(top, 2 + 69 - 30 + 3, 1); // frame, inner height, steps, space above the letters
    EXPECT_EQ(seen.at(1).first, top);
    EXPECT_EQ(seen.at(2).first, top - 1);
    EXPECT_EQ(seen.at(3).first, top - 2);
}

TEST_F(Credits, StartAgainFromBelowOnceTheyHaveLeftAtTheTop) {
    forms::RECT line{};
    const int lineHeight = DrawTextA(player().picScroll.hDC(), "x", line, forms::DT_CALCRECT);
    // The text has 19 lines. It starts over once its top is one pixel beyond minus its height,
    // hence the 1.
    const int steps = player().picScroll.ScaleHeight() + 19 * lineHeight + 1;
    thenToggle();
    // After the first step the looks find the text just below the box, 20 pixels up, with its last
    // 20 pixels left, just gone, below again, and 20 up as before.
    for (const int count : {0, 20, steps - 41, 20, 1, 20}) {
        thenPass(41, count);
        thenLook();
    }
    runToTheEnd();
    EXPECT_THAT(seen, testing::ElementsAre(nothing, testing::Ne(nothing), testing::Ne(nothing),
                                           nothing, nothing, seen.at(1)));
}

TEST_F(Credits, StandStillUnderTheDialogAndRestartInPlaceAfterIt) {
    std::set<const void*> stackDepths;
    for (int round = 0; round < 3; ++round) {
        thenPass(41, 20);
        desk.then([&] {
            stackDepths.insert(__builtin_frame_address(0));
            player().picScroll.setVisible(true);
            seen.push_back(ink());
            click(player().Command7);
        });
        thenPass(41, 5);
        thenLook();
        desk.then([] { click(forms::instance<Form3>().controls().CmdCancel); });
    }
    runToTheEnd();
    EXPECT_NE(seen.at(0), nothing);
    EXPECT_THAT(seen, testing::Each(seen.at(0)));
    // Reactivation after the dialog calls ScrollCredits again. It must restart the text and
    // return; a nested loop would put each round deeper on the stack.
    EXPECT_EQ(stackDepths.size(), 1);
}

TEST_F(Credits, SleepBetweenStepsAndShareTheWakeUpWithTheTimer) {
    const std::uint32_t start = desk.now;
    const forms::Timer alarm(player(), std::chrono::seconds(10),
                             [] { forms::instance<Form1>().Unload(); });
    runtime.run(forms::instance<Form1>());
    // One wait for each step of 41 ms is about 244 in ten seconds; waking for each tick of the 1
    // ms Timer1 would take thousands.
    EXPECT_NEAR(desk.waits, (desk.now - start) / 41.0, 2);
}

TEST_F(Credits, ThatCannotBeMeasuredEndTheProgramWithAWarning) {
    // The window is loaded by now, so Form_Load cannot set the size back to 10.
    player().picScroll.setFontSize(0);
    std::string message;
    desk.then([&] { message = dismissMessage(); });
    runtime.run(forms::instance<Form1>());
    EXPECT_EQ(message, "(!) Test Title: Error scrolling text");
    EXPECT_FALSE(script.exists);
}

} // namespace
} // namespace kesmo
