package org.vorn.bridgetest;

import org.vorn.game.VornExitDialog;
import org.vorn.game.VornServices;

/** A services host that counts what the game asked for and gives the answers a test chose. */
public final class RecordingHost implements VornServices.Host {
    public static int moreGames;
    public static int abouts;
    public static int exits;
    public static int sends;
    public static boolean voiceOn = true;
    public static boolean sendOffered = true;
    public static String lastDialog = "";

    /** Clears the counters and installs a fresh recording host. */
    public static void install() {
        moreGames = 0;
        abouts = 0;
        exits = 0;
        sends = 0;
        voiceOn = true;
        sendOffered = true;
        lastDialog = "";
        VornServices.setHost(new RecordingHost());
    }

    /** Back to the services' own defaults, whose exit request goes to the dialog. */
    public static void uninstall() {
        VornServices.setHost(null);
    }

    /** Makes the exit dialog answer at once, as a player tapping Yes or No would. */
    public static void answerDialogWith(boolean yes) {
        VornExitDialog.setPresenter((title, message, onYes, onNo) -> {
            lastDialog = title + "|" + message;
            (yes ? onYes : onNo).run();
        });
    }

    @Override public void showMoreGames() { moreGames++; }
    @Override public void showAbout() { abouts++; }
    @Override public void confirmExit() { exits++; }
    @Override public void send() { sends++; }
    @Override public boolean isVoiceOn() { return voiceOn; }
    @Override public boolean isSendOffered() { return sendOffered; }
}
