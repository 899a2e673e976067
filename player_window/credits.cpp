#include "platform/forms/runtime.h"
#include "player_window/controls.h"

#include <algorithm>
#include <utility>

namespace kesmo {
namespace {

using std::chrono::milliseconds;

constexpr std::string_view CreditsText = "Kesmo's MP3 - Player\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "Version 1.0\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "Programmierer : Kesmo\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "EMail : kesmo@example.org\r\n"
                                         "\r\n"
                                         "weitere Programme :\r\n"
                                         "\r\n"
                                         "https://www.example.org";

// A step is due once more than 40 ms have passed. The subtraction wraps along with the count.
milliseconds untilNextStep(std::uint32_t lastTick) {
    constexpr milliseconds pace(41);
    return std::max(pace - milliseconds(forms::GetTickCount() - lastTick), milliseconds(0));
}

} // namespace

void Form1::Form_Activate() {
    ScrollCredits();
}

// Moves the credits up through their box for as long as the window lives. This is the program's
// main loop: every other handler runs inside its DoEvents.
void Form1::ScrollCredits() {
    startCredits();
    if (std::exchange(scrolling_, true)) {
        return; // the loop further down the stack goes on from the new start
    }
    while (StopScroll == 0) {
        if (untilNextStep(LastTick) == milliseconds(0)) {
            stepCredits();
        }
        forms::DoEvents(untilNextStep(LastTick));
    }
    scrolling_ = false;
    Unload();
    forms::clearInstance<Form1>();
}

void Form1::startCredits() {
    forms::instance<Form1>().Refresh();
    CreditsRect = {};
    LastTick = 0;
    if (DrawTextA(controls().picScroll.hDC(), CreditsText, CreditsRect, forms::DT_CALCRECT) == 0) {
        MsgBox("Error scrolling text", forms::MsgBoxStyle::Exclamation);
        StopScroll = -1;
        return;
    }
    CreditsHeight = CreditsRect.bottom;
    CreditsRect.right = controls().picScroll.ScaleWidth();
    putCreditsBelowBox();
}

void Form1::stepCredits() {
    controls().picScroll.Cls();
    DrawTextA(controls().picScroll.hDC(), CreditsText, CreditsRect,
              forms::DT_CENTER | forms::DT_WORDBREAK);
    --CreditsRect.top;
    --CreditsRect.bottom;
    if (CreditsRect.top < -CreditsHeight) {
        putCreditsBelowBox();
    }
    controls().picScroll.Refresh();
    LastTick = forms::GetTickCount();
}

void Form1::putCreditsBelowBox() {
    CreditsRect.top = controls().picScroll.ScaleHeight();
    CreditsRect.bottom = CreditsRect.top + CreditsHeight;
}

} // namespace kesmo
