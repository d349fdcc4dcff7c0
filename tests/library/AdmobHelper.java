package org.zentaqo;

import java.lang.ref.WeakReference;

/** Stands in for an application's helper class. It lacks reviewApp, and two of its calls throw. */
public class AdmobHelper {
    private static String calls = "";
    private static WeakReference<String> lastArgument = new WeakReference<>(null);

    public static void loadInterstitial() { note("loadInterstitial"); }
    public static void showGDPR() { note("showGDPR"); }
    public static void quitApp() { note("quitApp"); }
    public static boolean willShowLocalAds() { return true; }

    public static void showInterstitial() {
        note("showInterstitial");
        throw new IllegalStateException("no ad is loaded");
    }

    public static boolean isAppInstalled(String storeId) {
        if (storeId.isEmpty()) throw new IllegalArgumentException("no store id");
        return storeId.equals("app.\u0111\u1ebfm");
    }

    public static void showMoreApp(String storeId) {
        note("showMoreApp:" + storeId);
        lastArgument = new WeakReference<>(storeId);
    }

    // What the tests ask

    static void loadLibrary(String file) { System.load(file); }

    static synchronized String takeCalls() {
        String taken = calls;
        calls = "";
        return taken;
    }

    static boolean isLastArgumentStillHeld() {
        System.gc();
        return lastArgument.get() != null;
    }

    private static synchronized void note(String call) { calls += call + " "; }
}
