#pragma once

#include "platform/forms/form.h"

#include <chrono>
#include <string>

class QWidget;

// The standard controls. Each is a handle on a widget that its window owns. Texts are plain, never
// markup, and writing a value that a control already holds repaints nothing.
namespace kesmo::forms {

class Canvas;

/// A surface to draw on.
using HDC = Canvas*;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool Visible() const;
    void setVisible(bool visible);

    QWidget& widget() const { return *widget_; }

protected:
    /// Hands `widget` over to the window.
    Control(Window& window, QWidget* widget, const ControlDefinition& definition);
    ~Control() = default;

    template <class Widget>
    Widget& as() const {
        return static_cast<Widget&>(*widget_);
    }

private:
    QWidget* widget_;
};

class CommandButton : public Control {
public:
    CommandButton(Window& window, const ControlDefinition& definition, Handler onClick);
};

/// Transparent. Its caption wraps between words.
class Label : public Control {
public:
    Label(
        Window& window, const ControlDefinition& definition, Handler onClick = [] {});

    std::string Caption() const;
    void setCaption(std::string_view caption);
};

class TextBox : public Control {
public:
    TextBox(Window& window, const ControlDefinition& definition);

    std::string Text() const;
    void setText(std::string_view text);
};

/// Shows a picture at its own size.
class Image : public Control {
public:
    Image(Window& window, const ControlDefinition& definition, MouseHandler onMouseDown);
};

/// Keeps what is drawn on it, also while it is hidden.
class PictureBox : public Control {
public:
    PictureBox(Window& window, const ControlDefinition& definition);

    /// The colour and the size in points of the text that is drawn from now on.
    void setForeColor(Colour colour);
    void setFontSize(float points);

    HDC hDC() const;
    /// The inner size in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    void Cls();
    /// Shows what was drawn, now.
    void Refresh();
};

/// Runs from 0 to its maximum. A press of any button anywhere on it takes the handle there.
/// MouseDown comes with the first button that is pressed, MouseUp with the last that is released,
/// or as soon as the window loses the mouse. Every MouseDown gets its MouseUp.
class Slider : public Control {
public:
    Slider(Window& window, const ControlDefinition& definition, Handler onMouseDown,
           Handler onMouseUp);

    std::int32_t Value() const;
    /// A value above the maximum counts as the maximum.
    void setValue(std::int32_t value);
    std::int32_t Max() const;
    void setMax(std::int32_t maximum);
};

/// Keeps its entries byte for byte, and shortens those that are too wide at their left.
class ListBox : public Control {
public:
    /// Positions are signed 16-bit numbers.
    static constexpr int capacity = 32'768;

    /// Click comes when the user clicks an entry or moves the selection by key.
    ListBox(Window& window, const ControlDefinition& definition, Handler onClick);

    int ListCount() const;
    /// Fails outside the entries.
    std::string List(int index) const;

    /// The selected entry's position; -1 while there is none.
    std::int16_t ListIndex() const;
    /// An entry's position selects it and raises Click before this returns; -1 selects nothing.
    /// Any other value fails.
    void setListIndex(int index);

    /// Appends. Fails if the list is full.
    void AddItem(std::string text);
    /// Fails outside the entries.
    void RemoveItem(int index);
    void Clear();

private:
    void requireEntry(int index) const;
};

/// Ticks from the load of its window to the unload, at most every `Interval`, and in practice no
/// faster than about every 40 ms.
class Timer {
public:
    Timer(Window& window, std::chrono::milliseconds Interval, Handler onTimer);
};

} // namespace kesmo::forms
