#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The vocabulary in which a window and its controls are defined.
namespace kesmo::forms {

/// The unit of all places and sizes in a definition.
class Twips {
public:
    constexpr Twips(int count = 0) : count_(count) {} // NOLINT(*-explicit-*): keeps tables short
    constexpr int pixels() const { return (count_ + perPixel / 2) / perPixel; }

private:
    static constexpr int perPixel = 15;
    int count_;
};

struct Box {
    Twips left, top, width, height;
};

struct Colour {
    std::uint8_t red, green, blue;
};

/// The palette is fixed, so that no desktop theme can make text unreadable on the skin.
namespace system_colour {
constexpr Colour tooltipBackground{255, 255, 225};
constexpr Colour highlight3D{255, 255, 255};
} // namespace system_colour

/// One of the pictures that are compiled into the program, by its file's name.
using Picture = std::string_view;

struct Pointer {
    Picture picture;
    int hotSpotX, hotSpotY; ///< pixels
};

enum class Border {
    None,       ///< no frame and no title bar; starts in the centre of the screen
    FixedSingle ///< a title bar with a close box; starts where the window system puts it
};

struct WindowDefinition {
    std::string_view caption;
    Border border;
    Twips width, height; ///< of the inner area
    Picture icon;
    std::optional<Colour> backColor{};
};

/// Each kind of control heeds the settings that make sense for it.
struct ControlDefinition {
    Box box;
    std::optional<int> tab{};
    std::string_view caption{};
    bool visible = true;
    bool centred = false;
    bool bold = false;
    bool locked = false;
    std::optional<Colour> foreColor{};
    std::optional<Colour> backColor{};
    std::optional<Pointer> pointer{};
    std::string_view toolTip{};
    Picture picture{};
};

/// The values of a mouse event's `Button`.
constexpr std::int16_t LeftButton = 1;
constexpr std::int16_t RightButton = 2;
constexpr std::int16_t MiddleButton = 4;

using Handler = std::function<void()>;
using MouseHandler = std::function<void(std::int16_t Button)>;

} // namespace kesmo::forms
