// A host that keeps the last command it was sent.
package org.makeover.hosttest;

public final class RecordingHost {
    private static String lastCommand;
    private static int calls;

    public static void openURL(String command) {
        lastCommand = command;
        ++calls;
    }

    public static String lastCommand() { return lastCommand; }
    public static int calls() { return calls; }

    // Instance methods are not what a static lookup may find.
    public void openURL(int unused) {}
}
