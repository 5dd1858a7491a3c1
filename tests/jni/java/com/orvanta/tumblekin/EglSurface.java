package com.orvanta.tumblekin;

/** The test's drawing surface: an OpenGL ES 2 pbuffer current on the calling thread. */
final class EglSurface {
    private EglSurface() {}

    /** Drops the surface there is and makes a new one current; false when EGL cannot. */
    static native boolean create(int width, int height);

    static native void destroy();

    /** What the surface shows, RGBA, rows from the top. */
    static native byte[] read(int width, int height);
}
