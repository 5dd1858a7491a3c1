package com.orvanta.tumblekin;

/** The host's analytics class. */
public class GoogleAnalyticsBridge {
    public static void setTrackerWithTrackingId(String id) {
        HostCalls.record("GoogleAnalyticsBridge", "setTrackerWithTrackingId", id);
    }

    public static void sendScreen(String name) {
        HostCalls.record("GoogleAnalyticsBridge", "sendScreen", name);
    }
}
