// A host class without a static openURL(String): only near misses.
package org.makeover.hosttest;

public final class PlainHost {
    public static void openURL(int notAString) {}
    public static void openUrl(String wrongCase) {}
    public void openURL(String notStatic) {}
}
