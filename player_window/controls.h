#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/media_control.h"
#include "player_window/form1.h"

namespace kesmo {

/// The player window's controls, from the top of the stack down. Boxes are in twips: left, top,
/// width, height. The blanks before a caption fill its first line and push it onto the second.
struct Form1::Controls final : forms::Window {
    static constexpr std::string_view detailsOff = "                                 Details AUS";
    static constexpr std::string_view detailsOn = "                                 Details EIN";
    static constexpr forms::Pointer hand{"hand.png", 12, 1};
    static constexpr forms::Colour black{0, 0, 0};
    static constexpr forms::Colour white = forms::system_colour::highlight3D;
    static constexpr forms::Colour cream = forms::system_colour::tooltipBackground;

    explicit Controls(Form1& owner)
        : Window(owner, {.caption = "Kesmo's Player",
                         .border = forms::Border::None,
                         .width = 6555,
                         .height = 7590,
                         .icon = "player-icon.png"}),
          form(owner) {}

    Form1& form;

    // clang-format off

    /// The credits box.
    forms::PictureBox picScroll{*this,
        {.box = {1320, 2040, 3855, 1095}, .tab = 19, .visible = false, .backColor = black}};
    /// Minimises.
    forms::CommandButton Command11{*this,
        {.box = {6000, 120, 240, 240}, .tab = 18, .caption = "-", .bold = true},
        [] { Command11_Click(); }};
    /// Empties the playlist.
    forms::CommandButton Command10{*this,
        {.box = {3840, 3720, 1215, 315}, .tab = 16, .caption = "Alle Entfernen"},
        [this] { form.Command10_Click(); }};
    /// Polls the media player.
    forms::Timer Timer1{*this, std::chrono::milliseconds(1),
        [this] { form.Timer1_Timer(); }};
    /// The playlist: one full path for each entry.
    forms::ListBox List1{*this,
        {.box = {1440, 2160, 3600, 1425}, .tab = 15, .backColor = cream},
        [this] { form.List1_Click(); }};
    /// Adds a folder's files.
    forms::CommandButton Command7{*this,
        {.box = {1440, 3720, 1065, 315}, .tab = 14, .caption = "Hinzufügen"},
        [this] { form.Command7_Click(); }};
    /// Removes the selected entry.
    forms::CommandButton Command8{*this,
        {.box = {2640, 3720, 1065, 315}, .tab = 13, .caption = "Entfernen"},
        [this] { form.Command8_Click(); }};
    /// The length in seconds.
    forms::TextBox Text2{*this, {.box = {4200, 1080, 855, 315}, .tab = 9}};
    /// The position in seconds.
    forms::TextBox Text1{*this, {.box = {2160, 1080, 855, 315}, .tab = 8, .locked = true}};
    /// The open file's name.
    forms::TextBox Text3{*this, {.box = {1440, 1440, 3600, 315}, .tab = 6, .backColor = cream}};
    /// Ends the program.
    forms::CommandButton Command9{*this,
        {.box = {6240, 120, 240, 240}, .tab = 0, .caption = "x"},
        [this] { form.Command9_Click(); }};
    forms::MediaControl MediaPlayer1{*this, form.services_.makeMediaPlayer()};
    /// Shows the position, and seeks.
    forms::Slider Slider1{*this,
        {.box = {1440, 1800, 3600, 315}, .tab = 12},
        [this] { form.Slider1_MouseDown(); },
        [this] { form.Slider1_MouseUp(); }};
    /// Switches between the details and the credits.
    forms::Label Label8{*this,
        {.box = {2400, 4320, 1575, 495}, .tab = 17, .caption = detailsOff, .centred = true,
         .foreColor = white, .pointer = hand},
        [this] { form.Label8_Click(); }};
    forms::Label Label2{*this,
        {.box = {3240, 1120, 915, 240}, .tab = 11, .caption = "Volle Länge:"}};
    forms::Label Label1{*this,
        {.box = {1440, 1120, 690, 240}, .tab = 10, .caption = "Akt. Zeit:"}};
    /// The five transport keys, which the skin draws.
    forms::Label Label7{*this,
        {.box = {3960, 6600, 615, 855}, .tab = 5, .caption = ">>", .centred = true, .bold = true,
         .pointer = hand, .toolTip = "Titel vor"},
        [this] { form.Label7_Click(); }};
    forms::Label Label6{*this,
        {.box = {2040, 6600, 495, 855}, .tab = 4, .caption = "<<", .centred = true, .bold = true,
         .pointer = hand, .toolTip = "Titel zurück"},
        [this] { form.Label6_Click(); }};
    forms::Label Label5{*this,
        {.box = {4920, 6550, 735, 615}, .tab = 3, .caption = "                Stop", .bold = true,
         .pointer = hand},
        [this] { form.Label5_Click(); }};
    forms::Label Label4{*this,
        {.box = {2920, 6480, 615, 615}, .tab = 2, .caption = "            Pause", .bold = true,
         .pointer = hand},
        [this] { form.Label4_Click(); }};
    forms::Label Label3{*this,
        {.box = {960, 6600, 615, 615}, .tab = 1, .caption = "        Play ", .centred = true,
         .bold = true, .pointer = hand},
        [this] { form.Label3_Click(); }};
    /// The skin, by which the window is dragged.
    forms::Image Image1{*this,
        {.box = {0, 0, 6585, 7635}, .picture = "skin.bmp"},
        [this](std::int16_t Button) { form.Image1_MouseDown(Button); }};

    // clang-format on
};

inline Form1::Controls& Form1::controls() {
    return static_cast<Controls&>(window());
}

} // namespace kesmo
