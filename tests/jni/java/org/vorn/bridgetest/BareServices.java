package org.vorn.bridgetest;

/**
 * A services class from an older app: only "moreGame" is there, and "isOpenVoice" has the
 * wrong return type, so the game must fall back to its answers for missing methods.
 */
public final class BareServices {
    public static int moreGames;

    public static void moreGame() { moreGames++; }

    public static int isOpenVoice() { return 0; }
}
