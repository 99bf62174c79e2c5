#pragma once
#include <memory>
#include <string>

class GameProfileConfig;

/// The services the app's host offers the game: a page of more games, the about page, the exit
/// confirmation, the send action and the player's sound and send preferences. On Android they
/// are static Java methods reached over JNI (jni/JniJavaServices); on the desktop a native
/// stand-in (host/desktop/DesktopServices). Every call comes from the GL thread.
class JavaServices {
public:
    virtual ~JavaServices() = default;

    virtual void moreGame() = 0;
    virtual void aboutGame() = 0;
    /// Asks the player; a Yes comes back through `exitApp()`.
    virtual void exitGame() = 0;
    /// Offers the send action; a completed send comes back through `sendInfoYes()`.
    virtual void sendText() = 0;
    /// True while the player wants sound.
    virtual bool isOpenVoice() = 0;
    /// True when the main menu should offer the send box.
    virtual bool isOpenSend() = 0;
    virtual void showExitDialog(const std::string& title, const std::string& message) = 0;
    /// The game has ended (`exitApp`): close what hosts it. The desktop closes its window; the
    /// Java side finishes its activity by itself once `exitApp` returns, so the default does nothing.
    virtual void exitHost() {}

    /// Makes `services` the one the free functions below use (owned); null removes it.
    static void install(std::unique_ptr<JavaServices> services);
    /// The installed services, or null.
    static JavaServices* installed();
};

// What the game calls. With no services installed they behave as if every Java method were
// missing: the actions do nothing and both questions answer true.
void moreGame();
void aboutGame();
void exitGame();
void sendText();
bool IsOpenVoice();
bool IsOpenSend();
void showExitDialog(const char* title, const char* message);

// What the host calls back with the player's answers; the host hands in the game director's
// profile store.

/// Ends the game loop; the host closes when it has stopped.
void exitApp();
/// Stores "tag4sound" = false (sound on). Music already playing is left as it is.
void openVoice(const GameProfileConfig& profile);
/// Stores "tag4sound" = true (sound off). Music already playing is left as it is.
void closeVoice(const GameProfileConfig& profile);
/// The send went through: stores "isInfo" = false so the main menu stops offering it.
void sendInfoYes(const GameProfileConfig& profile);
/// The player backed out of the send: nothing changes.
void sendInfoNo();
