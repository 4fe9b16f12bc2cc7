// A host class kept off the class path: the test defines it in the VM.
package org.makeover.hosttest;

public final class LateHost {
    private static String lastCommand;

    public static void openURL(String command) { lastCommand = command; }

    public static String lastCommand() { return lastCommand; }
}
