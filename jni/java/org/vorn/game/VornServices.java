package org.vorn.game;

/**
 * The services the app offers the native game: the more-games and about pages, the exit
 * confirmation, the send action and the player's sound and send preferences.
 *
 * The game calls the static methods below from its GL thread; the native methods report the
 * player's answers back into the game. The Android activity installs a {@link Host} that does
 * the platform work (starting activities, showing the dialog, reading preferences); without one
 * the services do nothing and answer with the defaults, so this class compiles and runs on any JVM.
 */
public final class VornServices {

    /** The platform side of every service. The Android activity implements it. */
    public interface Host {
        /** Opens the page listing our other games. */
        void showMoreGames();

        /** Opens the about page. */
        void showAbout();

        /** Asks the player whether to leave; Yes ends up in {@link #exitConfirmed()}. */
        void confirmExit();

        /** Starts the send action; its outcome ends up in {@link #sendFinished(boolean)}. */
        void send();

        /** The player's sound preference: true while sound is wanted. */
        boolean isVoiceOn();

        /** Whether the main menu offers the send box. */
        boolean isSendOffered();
    }

    /**
     * Used until the activity installs its own host: nothing to show, sound on, send offered.
     * On Android the activity replaces it in onCreate, before the GL surface exists.
     */
    private static final class QuietHost implements Host {
        @Override public void showMoreGames() {}
        @Override public void showAbout() {}
        @Override public void confirmExit() {
            VornExitDialog.showExitDialog("Vorn", "Leave the game?");
        }
        @Override public void send() {}
        @Override public boolean isVoiceOn() { return true; }
        @Override public boolean isSendOffered() { return true; }
    }

    private static volatile Host host = new QuietHost();

    private VornServices() {}

    /** Installs the platform side; null restores the quiet defaults. */
    public static void setHost(Host newHost) {
        host = newHost != null ? newHost : new QuietHost();
    }

    // Called by the native game. Their names and signatures are part of the bridge: renaming one
    // makes the game fall back to its "missing" answer.

    public static void moreGame() { host.showMoreGames(); }

    public static void aboutGame() { host.showAbout(); }

    public static void exitGame() { host.confirmExit(); }

    public static void sendText() { host.send(); }

    public static boolean isOpenVoice() { return host.isVoiceOn(); }

    public static boolean isOpenSend() { return host.isSendOffered(); }

    // Called by the host when the player has answered. On Android these run on the UI thread; the
    // native side only writes the profile or ends the game, so no hop to the GL thread is needed.

    /** The player switched sound on or off in the app's own settings. */
    public static void voiceSwitched(boolean on) {
        if (on) {
            openVoice();
        } else {
            closeVoice();
        }
    }

    /** The player said Yes to leaving. */
    public static void exitConfirmed() { exitApp(); }

    /** The send action is over; sent is true when the player went through with it. */
    public static void sendFinished(boolean sent) {
        if (sent) {
            sendInfoYes();
        } else {
            sendInfoNo();
        }
    }

    /** Ends the game loop; the activity finishes when the loop has stopped. */
    public static native void exitApp();

    /** Stores "sound on" in the game's profile. */
    public static native void openVoice();

    /** Stores "sound off" in the game's profile. */
    public static native void closeVoice();

    /** Stops the main menu from offering the send box again. */
    public static native void sendInfoYes();

    /** The player backed out of the send; nothing changes. */
    public static native void sendInfoNo();
}
