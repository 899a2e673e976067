#pragma once

#include "platform/forms/form.h"

namespace kesmo {

/// The dialog in which the user picks a folder whose MP3 files go into the playlist. It keeps
/// nothing from one use to the next.
class Form3 final : public forms::Form {
public:
    struct Controls;
    /// Loads the dialog if it is not loaded.
    Controls& controls();

private:
    std::unique_ptr<forms::Window> createWindow() override;

    void CmdOk_Click();
    void CmdCancel_Click();
    void Drive1_Change();
    void appendListedFiles();
};

} // namespace kesmo
