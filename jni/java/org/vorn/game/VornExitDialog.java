package org.vorn.game;

/**
 * The exit confirmation: a title, a message and the buttons Yes and No. Yes ends the game
 * through {@link VornServices#exitConfirmed()}; No only closes the dialog.
 *
 * Drawing the dialog is the platform's business, so it goes through a {@link Presenter}. On
 * Android the activity installs one that builds an AlertDialog on the UI thread:
 *
 * <pre>
 *   VornExitDialog.setPresenter((title, message, onYes, onNo) -&gt;
 *       activity.runOnUiThread(() -&gt; new AlertDialog.Builder(activity)
 *           .setTitle(title).setMessage(message)
 *           .setPositiveButton("Yes", (d, w) -&gt; onYes.run())
 *           .setNegativeButton("No", (d, w) -&gt; onNo.run())
 *           .show()));
 * </pre>
 *
 * Without a presenter the request is only written to standard output and nothing else happens.
 */
public final class VornExitDialog {

    /** Shows a yes/no question and runs exactly one of the two answers. */
    public interface Presenter {
        void present(String title, String message, Runnable onYes, Runnable onNo);
    }

    private static volatile Presenter presenter = null;

    private VornExitDialog() {}

    /** Installs the platform's way of showing the dialog; null goes back to printing it. */
    public static void setPresenter(Presenter newPresenter) {
        presenter = newPresenter;
    }

    /** Called by the native game as well as by the services' default host. */
    public static void showExitDialog(String title, String message) {
        Presenter current = presenter;
        if (current == null) {
            System.out.println("VornExitDialog: " + title + ": " + message);
            return;
        }
        current.present(title, message, VornServices::exitConfirmed, () -> {});
    }
}
