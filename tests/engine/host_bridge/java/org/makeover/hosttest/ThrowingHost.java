// A host whose openURL takes the command and then throws.
package org.makeover.hosttest;

public final class ThrowingHost {
    private static String lastCommand;

    public static void openURL(String command) {
        lastCommand = command;
        throw new IllegalStateException("the host refuses every command");
    }

    public static String lastCommand() { return lastCommand; }
}
