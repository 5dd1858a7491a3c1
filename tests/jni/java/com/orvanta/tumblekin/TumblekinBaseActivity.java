package com.orvanta.tumblekin;

/** The host activity's base class: it shows the interstitial advertisement. */
public class TumblekinBaseActivity {
    public static void showInterstitialAd() {
        HostCalls.record("TumblekinBaseActivity", "showInterstitialAd");
    }
}
