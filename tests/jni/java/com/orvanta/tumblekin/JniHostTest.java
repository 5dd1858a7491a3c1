package com.orvanta.tumblekin;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * Plays the Android host on a plain JVM: loads libtumblekin.so, makes an OpenGL ES 2 surface of
 * twice the canvas size current (as a GLSurfaceView does), launches the game on it, drives
 * frames, touches and the back key, calls the bridge's natives and checks what the game drew,
 * what it asked of the host (sounds included) and what it left in the shared settings file.
 *
 * <p>Arguments: the library file, the asset folder (the placeholder pack), a writable folder,
 * the test's surface library, and "sound" or "silent" (whether the host's sound class is on the
 * class path).
 */
public final class JniHostTest {
    private static final float FRAME = 1.0f / 60.0f;
    private static final int WIDTH = 2048;
    private static final int HEIGHT = 1536;

    private static Path settingsFile;
    private static Path assetFolder;
    private static boolean hostPlaysSound;
    private static int passed;
    private static int failed;

    private JniHostTest() {}

    public static void main(String[] args) throws IOException {
        System.load(Paths.get(args[0]).toAbsolutePath().toString());
        System.load(Paths.get(args[3]).toAbsolutePath().toString());
        assetFolder = Paths.get(args[1]);
        hostPlaysSound = args[4].equals("sound");
        Path writable = Paths.get(args[2]);
        Files.createDirectories(writable);
        settingsFile = writable.resolve("settings.tsv");
        Files.deleteIfExists(settingsFile);

        launch(args[1], writable);
        newSurfaceOnSplash();
        backKeyOnSplash();
        viewScale();
        videoAdCallbacks();
        shareCallback();
        tapOutsideThenOnPlay();
        pauseResumeAndSecondStart();
        packSoundsForAPhone();

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void launch(String assets, Path writable) throws IOException {
        TumblekinRenderer.nativeSetPaths(assets, writable.toString(), "UA-TEST-1", "en");
        check("the test's surface is current", EglSurface.create(WIDTH, HEIGHT));
        TumblekinRenderer.nativeInit(WIDTH, HEIGHT);
        frames(10);
        check("the frames show the splash picture", showsSplashPicture());
        check("the tracker is set once with the configured id",
                HostCalls.count("GoogleAnalyticsBridge.setTrackerWithTrackingId(UA-TEST-1)") == 1);
        check("the splash's hideMore, which this host lacks, is skipped",
                !HostCalls.all().toString().contains("hideMore"));
        check("the launch stores Scale_Ratio 1", "1".equals(setting("f", "Scale_Ratio")));
        check("the launch stores Ad_Gravity_Bottom false",
                "false".equals(setting("b", "Ad_Gravity_Bottom")));
        check("the splash does not talk to the title screen's host methods",
                !HostCalls.all().toString().contains("mainScreen"));
    }

    /** The host lost its context and made a new surface: the next frame is drawn right again. */
    private static void newSurfaceOnSplash() throws IOException {
        check("a new surface is current", EglSurface.create(WIDTH, HEIGHT));
        TumblekinRenderer.nativeInit(WIDTH, HEIGHT);
        frames(1);
        check("the first frame on the new surface shows the splash picture", showsSplashPicture());
    }

    private static void backKeyOnSplash() {
        HostCalls.clear();
        TumblekinRenderer.nativeBackKey();
        frames(1);
        check("the back key on the splash calls getInstance",
                HostCalls.all().equals(List.of("Tumblekin.getInstance()")));
    }

    private static void viewScale() throws IOException {
        AndroidJNI.ScaleMyView("90");
        frames(40);
        check("ScaleMyView(\"90\") stores Scale_Ratio 0.9", "0.9".equals(setting("f", "Scale_Ratio")));
        AndroidJNI.ScaleMyView(null);
        AndroidJNI.ScaleMyView("banner");
        check("ScaleMyView with null or no number keeps Scale_Ratio",
                "0.9".equals(setting("f", "Scale_Ratio")));
    }

    private static void videoAdCallbacks() throws IOException {
        HostCalls.clear();
        AndroidJNI.isAdColonyAdAvailable();
        check("isAdColonyAdAvailable shows its message box",
                HostCalls.all().equals(List.of(
                        "AndroidJNI.showMessageBox(AdColony ad Available|AdColony ad Available)")));
        check("isAdColonyAdAvailable stores true",
                "true".equals(setting("b", "isAdColonyAdAvailable")));
        HostCalls.clear();
        AndroidJNI.AdColonyVideoShown();
        check("AdColonyVideoShown shows its message box",
                HostCalls.all().equals(List.of(
                        "AndroidJNI.showMessageBox(AdColony Video Compelte|AdColony Video Compelte)")));
        check("available then shown leaves false",
                "false".equals(setting("b", "isAdColonyAdAvailable")));
        AndroidJNI.isAdColonyAdAvailable();
        check("shown then available leaves true",
                "true".equals(setting("b", "isAdColonyAdAvailable")));
    }

    private static void shareCallback() {
        HostCalls.clear();
        AndroidJNI.saveShareCallback();
        frames(1);
        check("saveShareCallback asks nothing of the host", HostCalls.all().isEmpty());
    }

    private static void tapOutsideThenOnPlay() {
        HostCalls.clear();
        tap(100, 100);
        frames(5);
        check("a tap outside the play button stays on the splash",
                !HostCalls.all().toString().contains("mainScreenTrue"));
        // The play button sits at (538, 203) on the 1024 x 768 canvas: view pixels of a
        // 2048 x 1536 surface count from the top left.
        tap(538 * 2, (768 - 203) * 2);
        frames(5);
        check("a tap on the play button opens the title screen",
                HostCalls.count("Tumblekin.mainScreenTrue()") == 1);
        if (hostPlaysSound) {
            check("the play tap starts the looping background music on the host",
                    HostCalls.count("TumblekinSound.playBackgroundMusic(BG.mp3|true)") == 1);
            check("the music plays at full volume",
                    HostCalls.count("TumblekinSound.setBackgroundMusicVolume(1.0)") == 1);
            check("every sound the host is given is a file a phone plays",
                    !HostCalls.all().toString().contains("cannotPlay"));
        } else {
            check("a host without the sound class plays on silently",
                    !HostCalls.all().toString().contains("TumblekinSound"));
        }
    }

    private static void pauseResumeAndSecondStart() {
        TumblekinRenderer.nativeOnPause();
        TumblekinRenderer.nativeOnResume();
        HostCalls.clear();
        TumblekinRenderer.nativeInit(WIDTH, HEIGHT);
        frames(5);
        check("a second start keeps the running scene and launches nothing",
                !HostCalls.all().toString().contains("mainScreen")
                        && !HostCalls.all().toString().contains("setTracker"));
    }

    /** Every sound file of the pack is one a phone's decoder takes, .mp3 and .m4a alike. */
    private static void packSoundsForAPhone() throws IOException {
        List<Path> sounds;
        try (var files = Files.list(assetFolder)) {
            sounds = files.filter(f -> f.toString().endsWith(".m4a") || f.toString().endsWith(".mp3"))
                    .sorted().toList();
        }
        check("the pack has its sounds", sounds.size() > 100);
        StringBuilder refused = new StringBuilder();
        for (Path sound : sounds) {
            String problem = PhoneSoundFile.problemWith(sound);
            if (problem != null) {
                refused.append(sound.getFileName()).append(' ').append(problem).append("; ");
            }
        }
        check("a phone plays every sound of the pack" + (refused.length() > 0 ? ": " + refused : ""),
                refused.length() == 0);
    }

    /**
     * Whether the surface shows the splash picture, stretched to twice its size, wherever the play
     * button does not cover it: nine in ten of a grid of points within a small colour tolerance.
     */
    private static boolean showsSplashPicture() throws IOException {
        BufferedImage picture =
                ImageIO.read(assetFolder.resolve("splash_orvanta_landscape.png").toFile());
        byte[] shown = EglSurface.read(WIDTH, HEIGHT);
        int points = 0;
        int alike = 0;
        for (int y = 12; y < 768; y += 24) {
            for (int x = 12; x < 1024; x += 24) {
                if (x > 420 && x < 656 && y > 505 && y < 625) {
                    continue; // the play button, centred on (538, 768 - 203)
                }
                int want = picture.getRGB(x, y);
                int at = ((2 * y + 1) * WIDTH + 2 * x + 1) * 4;
                points++;
                if (near(shown[at], want >> 16) && near(shown[at + 1], want >> 8)
                        && near(shown[at + 2], want)) {
                    alike++;
                }
            }
        }
        return alike * 10 >= points * 9;
    }

    private static boolean near(byte got, int want) {
        return Math.abs((got & 0xff) - (want & 0xff)) <= 24;
    }

    private static void tap(float x, float y) {
        int[] ids = {0};
        float[] xs = {x};
        float[] ys = {y};
        TumblekinRenderer.nativeTouchesBegin(ids, xs, ys);
        frames(1);
        TumblekinRenderer.nativeTouchesEnd(ids, xs, ys);
        frames(1);
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) {
            TumblekinRenderer.nativeRender(FRAME);
        }
    }

    /** The value stored under a key of that type letter in the shared settings file, or null. */
    private static String setting(String type, String key) throws IOException {
        if (!Files.exists(settingsFile)) {
            return null;
        }
        for (String line : Files.readAllLines(settingsFile)) {
            String[] fields = line.split("\t", -1);
            if (fields.length == 3 && fields[0].equals(type) && fields[1].equals(key)) {
                return fields[2];
            }
        }
        return null;
    }

    private static void check(String name, boolean ok) {
        if (ok) {
            passed++;
            System.out.println("ok   " + name);
        } else {
            failed++;
            System.out.println("FAIL " + name + "\n     host calls: " + HostCalls.all());
        }
    }
}
