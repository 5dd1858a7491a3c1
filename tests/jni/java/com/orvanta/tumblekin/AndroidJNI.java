package com.orvanta.tumblekin;

/** The native bridge: the game's callbacks, and the host methods the game calls on it. */
public class AndroidJNI {
    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();

    public static native void ScaleMyView(String percentOfHeight);

    public static void SaveImageAndroidJNI(String fileName) {
        HostCalls.record("AndroidJNI", "SaveImageAndroidJNI", fileName);
    }

    public static void showMessageBox(String title, String text) {
        HostCalls.record("AndroidJNI", "showMessageBox", title, text);
    }
}
