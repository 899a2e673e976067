#pragma once

#include "platform/forms/definition.h"

#include <memory>

namespace kesmo::forms {

class Form;
class WindowWidget;

/// The window system's handle of a window.
using HWND = WindowWidget*;

/// What exists of a window from its load to its unload. A window class derives its table of
/// controls from this, with the controls as members, in their stacking order from the top down.
class Window {
public:
    Window(Form& form, const WindowDefinition& definition);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowWidget& widget() const { return *widget_; }

private:
    std::shared_ptr<WindowWidget> widget_;
};

enum class Modality { Modeless = 0, Modal = 1 };
enum class WindowState { Normal = 0, Minimised = 1 };

/// The base of a window class. The object and its variables outlast an unload; any use of the
/// window or its controls loads them afresh.
class Form : public std::enable_shared_from_this<Form> {
public:
    virtual ~Form() = default;

    /// A modal show keeps input from all other windows, and returns once this one is unloaded.
    void Show(Modality modality = Modality::Modeless);
    /// Raises Unload, then destroys the window and its controls. Does nothing if not loaded.
    void Unload();
    bool isLoaded() const { return window_ != nullptr; }

    /// Repaints now.
    void Refresh();
    void setWindowState(WindowState state);
    HWND hWnd();

protected:
    Window& window();

private:
    friend class EventLoop;

    virtual std::unique_ptr<Window> createWindow() = 0;

    /// Comes when the controls exist, before the window is shown.
    virtual void Form_Load() {}
    /// Comes at the first show, and again when a modal window over this one has closed.
    virtual void Form_Activate() {}
    /// Setting `Cancel` keeps the window loaded.
    virtual void Form_Unload(std::int16_t& /*Cancel*/) {}

    void activate();

    std::unique_ptr<Window> window_;
    bool unloading_ = false;
};

} // namespace kesmo::forms
