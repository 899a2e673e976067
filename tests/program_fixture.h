/*
 * Runs the program's real windows under a scripted desk, so that a test can act as the user and
 * choose when time passes. A test writes a position and a length into the Script, lets the window
 * read them during tick(), and finds the commands that the window sent in the Script's list. Form1
 * gets its surroundings as services: one makes the scripted player, the other shows Form3 as a
 * modal dialog.
 */
#pragma once

#include "folder_dialog/controls.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/forms/runtime.h"
#include "platform/forms/testing/desk.h"
#include "player_window/controls.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace kesmo {

/// What the scripted media player reports, and what it has been told.
struct Script {
    double position = -1;
    double length = 0;
    std::string loaded;
    std::set<std::string> failing; ///< commands, as they are written down
    std::vector<std::string> commands;
    bool exists = false;

    std::vector<std::string> takeCommands() { return std::exchange(commands, {}); }
};

class ScriptedPlayer final : public media::MediaPlayer {
public:
    explicit ScriptedPlayer(Script& script) : script_(script) { script_.exists = true; }
    ~ScriptedPlayer() override { script_.exists = false; }

    void open(const std::string& path) override {
        // A scripted failure throws here, before the file and the position change, so the earlier
        // ones stay.
        command("open " + path);
        script_.loaded = path;
        script_.position = 0;
    }
    std::string fileName() const override { return files::nameOf(script_.loaded); }
    void play() override { command("play"); }
    void pause() override { command("pause"); }
    void stop() override { command("stop"); }
    double position() const override { return script_.position; }
    void setPosition(double seconds) override {
        // PrintToString() writes 7.0 as "7", where std::to_string() would give "7.000000".
        command("seek " + testing::PrintToString(seconds));
    }
    double length() const override { return script_.length; }
    void commit() override {}

private:
    void command(const std::string& text) {
        script_.commands.push_back(text);
        if (script_.failing.contains(text)) {
            throw Error("scripted failure");
        }
    }

    Script& script_;
};

/// The whole program, but for the clock and the media player.
class ProgramFixture : public testing::Test {
protected:
    ProgramFixture() {
        runtime.declare<Form3>();
        runtime.declare<Form1>(
            Form1::Services{[this] { return std::make_unique<ScriptedPlayer>(script); },
                            [] { forms::instance<Form3>().Show(forms::Modality::Modal); }});
    }

    static Form1::Controls& player() { return forms::instance<Form1>().controls(); }

    /// Runs the program, with `test` inside the scroller's loop like any user's input.
    void whileRunning(const forms::Handler& test) {
        // A fatal assertion that fails in `test` returns from there alone, and the window is still
        // unloaded. The flag catches a run that ended before the test was through.
        bool finished = false;
        desk.then([&] {
            test();
            finished = true;
            forms::instance<Form1>().Unload();
        });
        runtime.run(forms::instance<Form1>());
        EXPECT_TRUE(finished);
    }

    void tick() { desk.pass(std::chrono::milliseconds(50)); }

    static std::vector<std::string> playlist() {
        std::vector<std::string> entries;
        entries.reserve(static_cast<std::size_t>(player().List1.ListCount()));
        for (int index = 0; index < player().List1.ListCount(); ++index) {
            entries.push_back(player().List1.List(index));
        }
        return entries;
    }

    // Declared before the runtime, and so destroyed after it: the player writes to the script even
    // in its destructor.
    Script script;
    forms::testing::Desk desk;
    forms::Runtime runtime{"Test Title", desk};
};

} // namespace kesmo
