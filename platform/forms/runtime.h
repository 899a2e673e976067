#pragma once

#include "platform/forms/clock.h"
#include "platform/forms/form.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace kesmo::forms {

class EventLoop;

/// Owns the connection to the window system, the windows and their global instances. There is one
/// at a time, and everything else in this namespace needs it. All of it runs on one thread.
class Runtime {
public:
    /// If Qt cannot start, this ends the process with the cause on standard error and status 1.
    explicit Runtime(std::string title, Clock& clock = systemClock());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Gives the window class a global instance, made from `arguments` whenever one is needed.
    template <class FormClass, class... Arguments>
    void declare(Arguments... arguments) {
        globals_[typeid(FormClass)].create = [=] {
            return std::make_shared<FormClass>(arguments...);
        };
    }

    /// Shows the start-up window. Returns after End(), or once no window is loaded any more.
    void run(Form& startUp);

private:
    template <class FormClass>
    friend FormClass& instance();
    template <class FormClass>
    friend void clearInstance();

    struct Global {
        std::function<std::shared_ptr<Form>()> create;
        std::shared_ptr<Form> form;
    };
    static Global& global(std::type_index formClass);

    std::unique_ptr<EventLoop> loop_;
    std::unordered_map<std::type_index, Global> globals_;
};

/// The global instance of a window class. Naming it while it is empty creates it.
template <class FormClass>
FormClass& instance() {
    Runtime::Global& global = Runtime::global(typeid(FormClass));
    if (!global.form) {
        global.form = global.create();
    }
    return static_cast<FormClass&>(*global.form);
}

/// Empties the global instance. The object lives on while it is loaded or a handler of it runs.
template <class FormClass>
void clearInstance() {
    Runtime::global(typeid(FormClass)).form.reset();
}

/// Runs all pending events. If there are none, it first waits for one, up to `patience`.
void DoEvents(std::chrono::milliseconds patience = {});

/// Ends the program at once: no handler goes on and no other one starts.
[[noreturn]] void End();

enum class MsgBoxStyle { OkOnly = 0, Exclamation = 48 };

/// Shows a message and waits until it is closed. With no title it takes the application's.
void MsgBox(std::string_view text, MsgBoxStyle style, std::string_view title = {});

/// Milliseconds since some moment in the past; wraps to 0 after 2^32.
std::uint32_t GetTickCount();

} // namespace kesmo::forms
