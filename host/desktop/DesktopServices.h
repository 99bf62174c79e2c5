#pragma once
#include <string>

#include "Classes/shell/JavaServices.h"

/// The desktop stand-in for the phone's Java side. More games and about open a small in-game
/// page, exit asks Yes / No in an in-game dialog, send writes what it would send to the log, and
/// the sound preference is the player's `--mute` choice, kept in the store between runs.
class DesktopServices : public JavaServices {
public:
    /// Remembers the player's choice for this and later runs (`--mute`, `--mute=false`).
    static void saveMuted(bool muted);
    static bool isMuted();
    /// The user's first preferred locale as SDL reports it ("en_GB", "zh_CN"); empty for none.
    static std::string systemLocale();

    void moreGame() override;
    void aboutGame() override;
    void exitGame() override;
    void sendText() override;
    bool isOpenVoice() override;
    /// The phone offers the send box until the player has sent once; so does the desktop.
    bool isOpenSend() override { return true; }
    void showExitDialog(const std::string& title, const std::string& message) override;
    /// Closes the window: the host's loop ends as if the player had closed it.
    void exitHost() override;
};
