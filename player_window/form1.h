#pragma once

#include "platform/forms/form.h"
#include "platform/forms/window_system.h"
#include "platform/media/media_player.h"

namespace kesmo {

/// The player window. Its controls stand in controls.h, and each group of handlers in the file
/// that is named beside it.
class Form1 final : public forms::Form {
public:
    /// What the window needs of the rest of the program.
    struct Services {
        std::function<std::unique_ptr<media::MediaPlayer>()> makeMediaPlayer;
        std::function<void()> showFolderDialog;
    };

    explicit Form1(Services services) : services_(std::move(services)) {}

    struct Controls;
    /// Loads the window if it is not loaded. Look a control up on every use: an unload destroys it.
    Controls& controls();

private:
    std::unique_ptr<forms::Window> createWindow() override;

    // life_cycle.cpp
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
    void Command9_Click();

    // credits.cpp
    void Form_Activate() override;
    void ScrollCredits();
    void startCredits();
    void stepCredits();
    void putCreditsBelowBox();

    // chrome.cpp
    static void Command11_Click();
    void Image1_MouseDown(std::int16_t Button);

    // transport.cpp
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

    // playlist.cpp
    void List1_Click();
    void Label6_Click();
    void Label7_Click();
    void Command7_Click() const;
    void Command8_Click();
    void Command10_Click();
    void openSelectedEntry();
    void moveSelection(int step);

    // position.cpp
    void Timer1_Timer();
    void Slider1_MouseDown();
    void Slider1_MouseUp();

    // details_toggle.cpp
    void Label8_Click();
    void showDetails(bool shown);

    Services services_;

    /// 1 while the slider follows the playback, 0 while the mouse holds it.
    std::int16_t FollowPosition = 0;
    /// Whether the slider had a range when the mouse took hold of it.
    bool pressFoundRange_ = false;
    /// Becomes -1, for good, when the window is to close. That ends the credits scroller.
    std::int16_t StopScroll = 0;

    // The scroller's run.
    bool scrolling_ = false;
    forms::RECT CreditsRect{};
    std::int32_t CreditsHeight = 0;
    std::uint32_t LastTick = 0; ///< when the last step ended
};

} // namespace kesmo
