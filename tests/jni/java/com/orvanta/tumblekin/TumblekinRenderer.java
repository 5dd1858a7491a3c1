package com.orvanta.tumblekin;

/** The natives a host's renderer uses to drive the library. */
public class TumblekinRenderer {
    public static native void nativeSetPaths(
            String assets, String writable, String trackingId, String language);

    public static native void nativeInit(int width, int height);

    public static native void nativeRender(float seconds);

    public static native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public static native void nativeBackKey();

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
