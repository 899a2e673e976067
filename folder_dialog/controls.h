/*
 * Lays out the folder dialog's window and ties its controls to the form. The drive list and the
 * two buttons call back into the form, while the folder list and the file list have no handler and
 * are read when the form needs them.
 */
#pragma once

#include "folder_dialog/form3.h"
#include "platform/forms/file_controls.h"

namespace kesmo {

/// The dialog's controls, from the top of the stack down. Boxes are in twips: left, top, width,
/// height.
struct Form3::Controls final : forms::Window {
    static constexpr forms::Colour darkGrey{64, 64, 64};
    static constexpr forms::Colour green{0, 255, 0};

    explicit Controls(Form3& owner)
        : Window(owner, {.caption = "Disk",
                         .border = forms::Border::FixedSingle,
                         .width = 1830,
                         .height = 4320,
                         .icon = "disk-icon.png",
                         .backColor = darkGrey}),
          form(owner) {}

    // Stands before the controls, so it is bound before the handlers that use it are built.
    Form3& form;

    // clang-format off

    forms::DriveList Drive1{*this,
        {.box = {0, 0, 1815, 315}, .tab = 0, .foreColor = green, .backColor = darkGrey},
        [this] { form.Drive1_Change(); }};
    forms::CommandButton CmdOk{*this,
        {.box = {60, 3960, 855, 315}, .tab = 2, .caption = "Ok"},
        [this] { form.CmdOk_Click(); }};
    forms::CommandButton CmdCancel{*this,
        {.box = {900, 3960, 855, 315}, .tab = 3, .caption = "Cancel"},
        [this] { form.CmdCancel_Click(); }};
    forms::FolderList Dir1{*this,
        {.box = {0, 300, 1875, 3690}, .tab = 1, .foreColor = green, .backColor = darkGrey}};
    // Has neither a window nor a box: it takes part as a filtered list of names.
    forms::FileList File1{"*.mp3"};

    // clang-format on
};

inline Form3::Controls& Form3::controls() {
    // The cast holds because createWindow() makes a Controls and nothing else.
    return static_cast<Controls&>(window());
}

} // namespace kesmo
