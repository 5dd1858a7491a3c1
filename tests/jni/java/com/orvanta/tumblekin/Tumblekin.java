package com.orvanta.tumblekin;

/**
 * The game activity. It has no "hideMore" on purpose: the splash screen asks for it as it is
 * built, so every launch shows that a method the host lacks is skipped.
 */
public class Tumblekin extends TumblekinBaseActivity {
    private static final Tumblekin instance = new Tumblekin();

    public static Tumblekin getInstance() {
        HostCalls.record("Tumblekin", "getInstance");
        return instance;
    }

    public static Tumblekin showMore() {
        HostCalls.record("Tumblekin", "showMore");
        return instance;
    }

    public static Tumblekin mainScreenTrue() {
        HostCalls.record("Tumblekin", "mainScreenTrue");
        return instance;
    }

    public static Tumblekin mainScreenFalse() {
        HostCalls.record("Tumblekin", "mainScreenFalse");
        return instance;
    }
}
