// The run time and its controls, on a window made for the purpose.

#include "platform/error.h"
#include "platform/forms/runtime.h"
#include "platform/forms/testing/desk.h"

#include <gmock/gmock.h>

#include <utility>

namespace kesmo::forms::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A form that records its events as text and passes button clicks and timer ticks to handlers that
// a test can replace. The object outlives its window: createWindow builds new controls at each
// load, while the events and handlers stay here.
class Sample final : public Form {
public:
    struct Controls final : Window {
        explicit Controls(Sample& owner)
            : Window(owner, {"Sample", Border::FixedSingle, 4500, 4500, "disk-icon.png"}),
              form(owner) {}

        Sample& form;
        CommandButton button{*this, {.box = {0, 0, 900, 300}}, [this] { form.onButton(); }};
        TextBox text{*this, {.box = {0, 300, 900, 300}}};
        Label label{*this, {.box = {0, 600, 900, 300}}};
        Slider slider{*this, {.box = {0, 900, 900, 300}}, [] {}, [] {}};
        ListBox list{*this, {.box = {0, 1200, 3000, 1500}}, [this] {
                         form.events.push_back("Click " + std::to_string(list.ListIndex()));
                     }};
        Timer timer{*this, 1ms, [this] { form.onTimer(); }};
    };

    // Asking for the controls loads the window if there is none, which records a "Load". The cast
    // holds because createWindow makes nothing but Controls.
    Controls& controls() { return static_cast<Controls&>(window()); }
    // Leaves the list empty, so that a later check sees just what happened since.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Handler onButton = [] {};
    Handler onTimer = [] {};

private:
    std::unique_ptr<Window> createWindow() override { return std::make_unique<Controls>(*this); }
    void Form_Load() override { events.emplace_back("Load"); }
    void Form_Activate() override { events.emplace_back("Activate"); }
    void Form_Unload(std::int16_t& /*Cancel*/) override { events.emplace_back("Unload"); }
};

class Forms : public ::testing::Test {
protected:
    // Declared before a test first asks for the instance.
    Forms() { runtime.declare<Sample>(); }

    static Sample& form() { return instance<Sample>(); }

    // Drops the "Load" and "Activate" of showing the window, then adds the entries "0", "1" and so
    // on. The reference is good until the window unloads.
    static ListBox& showList(int entries) {
        form().Show();
        DoEvents();
        form().takeEvents();
        for (int entry = 0; entry < entries; ++entry) {
            form().controls().list.AddItem(std::to_string(entry));
        }
        return form().controls().list;
    }

    // Stands before the runtime, which is built on it and so must be destroyed first.
    Desk desk;
    Runtime runtime{"Title", desk};
};

TEST_F(Forms, AWindowLoadsAfreshAfterAnUnloadAndItsObjectLastsUntilCleared) {
    form().controls().text.setText("old");
    form().Show();
    form().Unload();
    // A second unload in a row raises no event. Reading the text afterwards loads a new window,
    // hence the second "Load", but does not show it, hence no second "Activate".
    form().Unload();
    EXPECT_EQ(form().controls().text.Text(), "");
    EXPECT_THAT(form().events, ElementsAre("Load", "Activate", "Unload", "Load"));
    clearInstance<Sample>();
    EXPECT_THAT(form().events, IsEmpty());
}

TEST_F(Forms, AModalWindowThatUnloadsItselfIsDeletedAndActivatesTheOneBelow) {
    form().Show();
    const auto modal = std::make_shared<Sample>();
    // Captures a plain reference: a copy of the shared pointer inside the object's own handler
    // would keep the object alive for good.
    modal->onButton = [&dialog = *modal] { dialog.Unload(); };
    for (int round = 0; round < 20; ++round) {
        form().takeEvents();
        // Queued first, because the modal Show returns only when the window has unloaded.
        desk.then([&] { click(modal->controls().button); });
        modal->Show(Modality::Modal);
        EXPECT_THAT(form().events, ElementsAre("Activate"));
    }
    DoEvents();
    EXPECT_EQ(windowCount(), 1);
}

TEST_F(Forms, AnUnloadedWindowLastsUntilItsHandlerHasReturned) {
    form().Show();
    form().onButton = [] {
        form().Unload();
        // Deleting the window here would destroy the button whose handler is still on the stack.
        // The DoEvents after the click is the one that removes it.
        DoEvents();
        EXPECT_EQ(windowCount(), 1); // its button is still handling the click
    };
    click(form().controls().button);
    DoEvents();
    EXPECT_EQ(windowCount(), 0);
}

TEST_F(Forms, EndStopsEveryHandlerWhereItIsAndNoTrapCatchesIt) {
    form().onButton = [&] {
        // The handler waits in the message box while the timer calls End, which has to leave
        // through ignoringFailure without being swallowed as a failure.
        ignoringFailure([] { MsgBox("waiting", MsgBoxStyle::OkOnly); });
        ADD_FAILURE() << "a handler went on";
    };
    form().onTimer = [] { End(); };
    desk.then([] { click(form().controls().button); });
    runtime.run(form());
    // End raises no "Unload".
    EXPECT_THAT(form().events, ElementsAre("Load", "Activate"));
}

TEST_F(Forms, AnUntrappedFailureShowsOneBoxEvenIfEveryTickFails) {
    int ticks = 0;
    form().onTimer = [&] {
        // The last tick unloads the form and still throws. The count must stay at 50, so the timer
        // stops with its window.
        if (++ticks == 50) {
            form().Unload();
        }
        throw Error("<b>broken</b>");
    };
    std::string message;
    desk.then([&] { desk.now += 50; });
    desk.then([&] {
        // With a 1 ms timer, this leaves ample time for all 50 ticks while the first box is still
        // open.
        desk.pass(500ms);
        message = dismissMessage();
    });
    runtime.run(form());
    // The tags come back as written, so the text is not taken for markup.
    EXPECT_EQ(message, "(!) Error: <b>broken</b>");
    EXPECT_EQ(ticks, 50);
}

TEST_F(Forms, WritingTheValueThatAControlHoldsRepaintsNothing) {
    showList(0);
    Sample::Controls& all = form().controls();
    // Each write runs twice: the first changes the value and must repaint, the second finds it
    // already there. The maximum goes before the value, so that 7 lies within the range.
    const std::vector<std::pair<Control*, Handler>> writes{
        {&all.text, [&] { all.text.setText("7"); }},
        {&all.label, [&] { all.label.setCaption("7"); }},
        {&all.slider, [&] { all.slider.setMax(9); }},
        {&all.slider, [&] { all.slider.setValue(7); }}};
    for (const auto& [control, write] : writes) {
        EXPECT_TRUE(repaints(*control, write));
        EXPECT_FALSE(repaints(*control, write));
    }
}

TEST_F(Forms, AListRaisesClickOnceForEachPick) {
    ListBox& list = showList(3);
    type(list, "Down");
    clickRow(list, 0);
    doubleClickRow(list, 2);
    type(list, "Down"); // there is nowhere to go
    type(list, "Ctrl+Up");
    list.setListIndex(1);
    // Six actions, six events: picking the row that is already selected counts again, a double
    // click counts once, and so does setting the index from code.
    EXPECT_THAT(form().events,
                ElementsAre("Click 0", "Click 0", "Click 2", "Click 2", "Click 1", "Click 1"));
}

TEST_F(Forms, AListRaisesNothingElseAndRefusesWhatItDoesNotHold) {
    ListBox& list = showList(4);
    type(list, "Shift");
    clickRow(list, 5);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_THAT(form().events, IsEmpty());

    list.setListIndex(2);
    form().takeEvents();
    // -2 and 4 are the nearest indexes outside for four entries, since -1 means no selection.
    for (const int outside : {-2, 4}) {
        EXPECT_THROW(list.setListIndex(outside), Error);
        EXPECT_THROW(list.RemoveItem(outside), Error);
        EXPECT_THROW(list.List(outside), Error);
    }
    // The selected entry moves from 2 to 1 and stays selected, without a Click. Removing it next
    // leaves no selection, and the new entry does not take it over.
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), 1);
    list.RemoveItem(1);
    list.AddItem("new");
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(-1);
    list.Clear();
    EXPECT_THAT(form().events, IsEmpty());
}

TEST_F(Forms, AListKeepsBytesAndScrollsToItsSelectionEvenWhileHidden) {
    ListBox& list = showList(100);
    // Valid UTF-8, a lone Latin-1 byte and a line break in one name. List returns the bytes
    // untouched, while the row shows the byte as é and the line break as U+FFFD.
    const std::string mixed = "/Müsik/caf\xE9\n.mp3";
    list.AddItem(mixed);
    list.setListIndex(50);
    EXPECT_THAT(rowsInSight(list), ::testing::Contains("50"));
    list.setVisible(false);
    // The entries "0" to "99" fill indexes 0 to 99, so the mixed name has index 100. It is
    // selected while hidden and must be in sight once the list is shown again.
    list.setListIndex(100);
    list.setVisible(true);
    EXPECT_EQ(list.List(100), mixed);
    EXPECT_EQ(rowsInSight(list).back(), "/Müsik/café\uFFFD.mp3");
}

} // namespace
} // namespace kesmo::forms::testing
